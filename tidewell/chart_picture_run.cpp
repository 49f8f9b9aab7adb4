/*
 * Writes the chart of a requested date to a PNG file and turns the outcome into an exit code. The
 * file is opened before anything is drawn, so a path that cannot be opened ends the run early; the
 * chart is then drawn, encoded in memory and committed last. Write failures come back as results,
 * while an error in the chart's own run arrives as a ProgramExit exception.
 */
#include "tidewell/chart_picture_run.hpp"

#include <iostream>
#include <memory>

#include "console/clock.hpp"
#include "console/program_exit.hpp"
#include "hosts/files/file_replacement.hpp"
#include "hosts/files/png_writer.hpp"
#include "hosts/program_main.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "tidewell/chart_picture.hpp"
#include "tidewell/tidewell.hpp"

namespace tidewell {

namespace {

// The request must hold a date, as it is dereferenced without a test.
console::WriteResult writeChartPicture(const Request& request, const console::HostOptions& options,
                                       console::FileReplacement& file) {
    const auto shown = chartPicture(
        *request.date, pictureClock(request, console::systemLocalTime()), moonModelOf(request));
    console::PngBytes png = console::encodeFramePng(shown->page, options.windowScale,
                                                    shown->palette, pictureTextOf(request));
    // Returning here leaves the file uncommitted when the encoding fails.
    if (!png) {
        return png.failure();
    }
    return file.commit(png.value());
}

}  // namespace

int writeChartPictureOnCommandLine(const Request& request, const console::HostOptions& options) {
    const std::string command = console::commandName(programInfo());
    // Named, so that it lives until the function returns and spans the opening, drawing and
    // commit.
    const console::CaughtStopSignals stops;
    console::WriteResultOf<std::unique_ptr<console::FileReplacement>> file =
        console::FileReplacement::open(request.picturePath);
    if (!file) {
        return console::exitAfterFailure(command, file.failure());
    }
    try {
        if (const console::WriteResult written = writeChartPicture(request, options, *file.value());
            !written) {
            // Copied because written is const; the copy then gets the path as the request gave it.
            console::WriteFailure failure = written.failure();
            failure.path = request.picturePath;
            return console::exitAfterFailure(command, failure);
        }
    } catch (const console::ProgramExit& exit) {
        // The chart is drawn on a console of its own, whose errors end its run.
        std::cerr << console::failureReport(command, exit);
        return 1;
    }
    return 0;
}

}  // namespace tidewell
