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

namespace {

const hosts::ProgramInfo& info = tidewell::programInfo();

void reportFailure(std::string_view what) {
    std::cerr << hosts::commandName(info) << ": " << what << "\n";
}

int openWindow(const tidewell::Request& request, hosts::HostOptions options) {
    options.windowTitle = tidewell::windowTitleOf(request);
    options.documentsFileName = "Tidewell full moons.txt";
    return hosts::runInWindow(info, options, [&request](console::Console& console) {
        tidewell::runTidewell(console, request.date, tidewell::moonModelOf(request),
                              tidewell::skySettingOf(request));
    });
}

}  // namespace

int main(int argc, char** argv) {
    hosts::openClosedStandardDescriptors();
    hosts::setProcessSignalDispositions();
    const tidewell::TidewellCommandLine parsed =
        tidewell::parseTidewellCommandLine(hosts::commandArguments(argc, argv));
    if (const std::optional<int> answered = hosts::answerCommandLine(parsed.commandLine, info)) {
        if (parsed.commandLine.action == hosts::CommandLine::Action::showHelp) {
            std::cout << tidewell::helpPlaceLines();
        }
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
            return tidewell::writeChartPictureOnCommandLine(parsed.request,
                                                            parsed.commandLine.options);
        case tidewell::Request::Mode::facts:
            return tidewell::printChartFactsOnCommandLine(parsed.request);
        case tidewell::Request::Mode::fullMoons:
            return tidewell::printFullMoonsOnCommandLine(parsed.request,
                                                         parsed.commandLine.options);
        case tidewell::Request::Mode::moonTimes:
            return tidewell::printMoonTimesOnCommandLine(parsed.request);
        case tidewell::Request::Mode::window:
            break;
    }
    return openWindow(parsed.request, parsed.commandLine.options);
}
