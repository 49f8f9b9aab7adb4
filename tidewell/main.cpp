// SPDX-License-Identifier: MIT
#include <iostream>
#include <optional>
#include <string>

#include "hosts/common/command_answers.hpp"
#include "hosts/files/standard_descriptors.hpp"
#include "hosts/local_time/local_time.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "hosts/window/window_run.hpp"
#include "tidewell/screens/tidewell.hpp"
#include "tidewell/shell/chart_facts_run.hpp"
#include "tidewell/shell/chart_picture_run.hpp"
#include "tidewell/shell/command_line.hpp"
#include "tidewell/shell/full_moon_run.hpp"
#include "tidewell/shell/moon_times_run.hpp"
#include "tidewell/shell/phase_run.hpp"
#include "tidewell/shell/saved_place.hpp"

namespace {

// Prepares the process, parses the command line and hands the request to the runner of its mode,
// with the window for the mode that prints nothing. Command lines that are answered at once, such
// as help, end before that. The request is completed step by step on the way: first the zone for
// the true Moon, then the saved place, so both are set before a runner reads them. Warnings go to
// standard error and do not stop the run.
const hosts::ProgramInfo& info = tidewell::programInfo();

void reportFailure(std::string_view what) {
    std::cerr << hosts::commandName(info) << ": " << what << "\n";
}

// The place saved on the sky page, with the warning for a file that is passed over said once.
std::optional<astronomy::Place> savedPlace() {
    // Each call reads the saved place anew and would repeat its warning; main calls this once at
    // most, since the help path returns before the second call.
    const tidewell::SavedPlace saved = tidewell::readSavedPlace();
    if (!saved.warning.empty()) {
        reportFailure(saved.warning);
    }
    return saved.place;
}

int openWindow(const tidewell::Request& request, hosts::HostOptions options) {
    options.windowTitle = tidewell::windowTitleOf(request);
    options.documentsFileName = "Tidewell full moons.txt";
    tidewell::SkySetting sky = tidewell::skySettingOf(request);
    if (request.moon == tidewell::MoonChoice::trueMoon) {
        sky.keepPlace = tidewell::keepPlace;
    }
    // The lambda holds request and sky by reference, so it must not be run after openWindow has
    // returned.
    return hosts::runInWindow(info, options, [&request, &sky](console::Console& console) {
        tidewell::runTidewell(console, request.date, tidewell::moonModelOf(request), sky);
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Stands before all other work: on POSIX a newly opened file takes the lowest free descriptor,
    // so with 1 or 2 closed it could receive what is meant for std::cout or std::cerr.
    hosts::openClosedStandardDescriptors();
    hosts::setProcessSignalDispositions();
    tidewell::TidewellCommandLine parsed =
        tidewell::parseTidewellCommandLine(hosts::commandArguments(argc, argv));
    parsed.request.trueMoonInZone = tidewell::TrueMoon(hosts::userZone());
    // A value is the exit code, so even 0 ends the program here; only an empty optional lets the
    // run go on.
    if (const std::optional<int> answered = hosts::answerCommandLine(parsed.commandLine, info)) {
        if (parsed.commandLine.action == hosts::CommandLine::Action::showHelp) {
            std::cout << tidewell::helpPlaceLines(savedPlace());
        }
        return *answered;
    }
    // Only the true Moon is seen from a place.
    if (parsed.request.moon == tidewell::MoonChoice::trueMoon && !parsed.request.place) {
        // A place given in the request wins, and the saved one is then not read at all, so its
        // warning does not appear either.
        parsed.request.savedPlace = savedPlace();
    }
    // The true Moon's times are local: a zone that is not found is said once, before them.
    if (parsed.request.moon == tidewell::MoonChoice::trueMoon) {
        if (const std::optional<std::string> warning = hosts::unknownZoneWarning()) {
            reportFailure(*warning);
        }
    }
    // There is no default, so compilers that check enum switches can point out a new mode; without
    // a case of its own it would open the window.
    switch (parsed.request.mode) {
        case tidewell::Request::Mode::picture:
            return tidewell::writeChartPictureOnCommandLine(parsed.request,
                                                            parsed.commandLine.options);
        case tidewell::Request::Mode::facts:
            return tidewell::printChartFactsOnCommandLine(parsed.request);
        case tidewell::Request::Mode::fullMoons:
            return tidewell::printFullMoonsOnCommandLine(parsed.request,
                                                         parsed.commandLine.options);
        case tidewell::Request::Mode::moonTimes:
            return tidewell::printMoonTimesOnCommandLine(parsed.request);
        case tidewell::Request::Mode::phases:
            return tidewell::printPhasesOnCommandLine(parsed.request);
        case tidewell::Request::Mode::window:
            break;
    }
    return openWindow(parsed.request, parsed.commandLine.options);
}
