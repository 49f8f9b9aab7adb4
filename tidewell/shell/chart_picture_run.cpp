// SPDX-License-Identifier: MIT
#include "tidewell/shell/chart_picture_run.hpp"

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "console/clock.hpp"
#include "console/program_exit.hpp"
#include "console/strings.hpp"
#include "hosts/common/command_answers.hpp"
#include "hosts/files/file_replacement.hpp"
#include "hosts/files/png_writer.hpp"
#include "hosts/files/terminal_target.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "tidewell/screens/chart_picture.hpp"
#include "tidewell/screens/tidewell.hpp"

namespace tidewell {

namespace {

// Draws one page for a given date and puts it as a PNG under the name the command line gave. The
// entry point first turns away requests that can be refused without touching a file: a target that
// is a terminal, and a clock time the day did not have. It then starts catching stop signals,
// opens the replacement file and only after that has the page drawn, encoded and committed. The
// commit comes last, so a failure in drawing or encoding returns before the picture is put in
// place. Refusals and write failures become exit codes through the hosts helpers, an error of the
// drawing console through its own catch.
hosts::WriteResult writeChartPicture(const Request& request, const hosts::HostOptions& options,
                                     hosts::FileReplacement& file) {
    // The time of day may come from --time, but the date in this clock stays today's; the chart's
    // date is worked out separately below.
    const console::LocalTime clock =
        pictureClock(request, console::systemLocalTime(request.trueMoonInZone.zone()));
    const ChartDate date = requestedChart(request, clock).date;
    const std::int64_t day = dayCountOf(date);
    // At most one of sky and month is set, since takePage refuses the second. The typed date is
    // dereferenced untested because modeRefusal lets no picture request through without --date.
    const auto shown =
        request.sky ? skyPicture(day, clock, skySettingOf(request), diskInstantOf(request, day))
        : request.month
            ? monthPicture(static_cast<int>(date.year), static_cast<int>(date.month), clock,
                           skySettingOf(request))
            : chartPicture(*request.date, clock, moonModelOf(request), skySettingOf(request));
    hosts::PngBytes png = hosts::encodeFramePng(shown->page, options.windowScale, shown->palette,
                                                pictureTextOf(request));
    if (!png) {
        return png.failure();
    }
    return file.commit(png.value());
}

// Why a picture is not written where the request names; nullopt where it may be.  A terminal
// would take the picture's bytes as text, and some of them steer it.
std::optional<std::string> pictureTargetRefusal(const Request& request) {
    if (!hosts::leadsToATerminal(request.picturePath)) {
        return std::nullopt;
    }
    // The name "-" stands for standard output, where redirecting is the only cure; a named
    // terminal device can also be swapped for a file name.
    const std::string why = request.picturePath == "-"
                                ? "standard output is a terminal, which shows no picture; "
                                  "redirect it"
                                : "a terminal shows no picture; name a file, or redirect";
    return "--png " + console::quotedFileName(request.picturePath) + ": " + why +
           ": --png - > chart.png";
}

}  // namespace

int writeChartPictureOnCommandLine(const Request& request, const hosts::HostOptions& options) {
    if (const std::optional<std::string> refusal = pictureTargetRefusal(request)) {
        return hosts::refuseCommandLine(programInfo(), *refusal);
    }
    if (request.date) {
        // The empty clock is never read here: requestedChart looks at it only when there is no
        // --date.
        const TidewellState chart = requestedChart(request, {});
        if (const std::optional<std::string> refusal =
                clockTimeRefusal(request, dayCountOf(chart.date))) {
            return hosts::refuseCommandLine(programInfo(), *refusal);
        }
    }
    const std::string command = hosts::commandName(programInfo());
    // Declared before the file, so it is also destroyed after it: signals stay caught for as long
    // as the replacement exists.
    const hosts::CaughtStopSignals stops;
    hosts::WriteResultOf<std::unique_ptr<hosts::FileReplacement>> file =
        hosts::FileReplacement::open(request.picturePath);
    if (!file) {
        return hosts::exitAfterFailure(command, file.failure());
    }
    // An exception leaves writeChartPicture before its commit is reached or finished, so the run
    // ends with 1 and no success is reported.
    try {
        if (const hosts::WriteResult written = writeChartPicture(request, options, *file.value());
            !written) {
            hosts::WriteFailure failure = written.failure();
            // The report names the path as the user typed it, whatever path the failure itself
            // carried.
            failure.path = request.picturePath;
            return hosts::exitAfterFailure(command, failure);
        }
    } catch (const console::ProgramExit& exit) {
        // The chart is drawn on a console of its own, whose errors end its run.
        std::cerr << console::failureReport(command, exit);
        return 1;
    }
    return 0;
}

}  // namespace tidewell
