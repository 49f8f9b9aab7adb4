#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "console/clock.hpp"
#include "console/program_exit.hpp"
#include "hosts/files/file_replacement.hpp"
#include "hosts/files/png_writer.hpp"
#include "hosts/local_time/local_time.hpp"
#include "hosts/process_signals.hpp"
#include "hosts/program_main.hpp"
#include "hosts/window_picture.hpp"
#include "tidewell/chart_facts_run.hpp"
#include "tidewell/chart_picture.hpp"
#include "tidewell/command_line.hpp"
#include "tidewell/full_moon_run.hpp"
#include "tidewell/tidewell.hpp"

namespace {

const console::ProgramInfo& info = tidewell::programInfo();

void reportFailure(std::string_view what) {
    std::cerr << console::commandName(info) << ": " << what << "\n";
}

// The chart of --date as a PNG file, written whole or not at all.  A file that cannot be
// created is found before anything is drawn.
int writeChartPicture(const tidewell::Request& request, const console::HostOptions& options) {
    std::optional<console::FileReplacement> file;
    try {
        file.emplace(request.picturePath);
    } catch (const std::system_error& error) {
        reportFailure("cannot write '" + request.picturePath + "': " + error.code().message());
        return 2;
    }
    try {
        const auto shown = tidewell::chartPicture(
            *request.date, tidewell::pictureClock(request, console::systemLocalTime()),
            tidewell::moonModelOf(request));
        const std::optional<std::vector<std::uint8_t>> png = console::encodeFramePng(
            shown->page, options.windowScale, shown->palette, tidewell::pictureTextOf(request));
        if (!png) {
            reportFailure("cannot encode the picture");
            return 1;
        }
        file->commit(*png);
    } catch (const std::system_error& error) {
        reportFailure("cannot write '" + request.picturePath + "': " + error.code().message());
        return 1;
    } catch (const console::ProgramExit& exit) {
        std::cerr << console::failureReport(console::commandName(info), exit);
        return 1;
    }
    return 0;
}

int openWindow(const tidewell::Request& request, console::HostOptions options) {
    options.windowTitle = tidewell::windowTitleOf(request);
    return console::runInWindow(info, options, [&request](console::Console& console) {
        tidewell::runTidewell(console, request.date, tidewell::moonModelOf(request));
    });
}

}  // namespace

int main(int argc, char** argv) {
    console::setProcessSignalDispositions();
    const tidewell::TidewellCommandLine parsed =
        tidewell::parseTidewellCommandLine(console::commandArguments(argc, argv));
    if (const std::optional<int> answered = console::answerCommandLine(parsed.commandLine, info)) {
        return *answered;
    }
    // The true Moon's times are local: a zone that is not found is said once, before them.
    if (parsed.request.moon == tidewell::MoonChoice::trueMoon) {
        if (const std::optional<std::string> warning = hosts::unknownZoneWarning()) {
            reportFailure(*warning);
        }
    }
    switch (parsed.request.mode) {
        case tidewell::Request::Mode::picture:
            return writeChartPicture(parsed.request, parsed.commandLine.options);
        case tidewell::Request::Mode::facts:
            return tidewell::printChartFactsOnCommandLine(parsed.request);
        case tidewell::Request::Mode::fullMoons:
            return tidewell::printFullMoonsOnCommandLine(parsed.request,
                                                         parsed.commandLine.options);
        case tidewell::Request::Mode::window:
            break;
    }
    return openWindow(parsed.request, parsed.commandLine.options);
}
