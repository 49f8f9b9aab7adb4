/*
 * Prints Moon times for a run of consecutive days, starting at the date the request asks for, and
 * returns the exit code. Without an observer's place it refuses before printing anything. Head,
 * days and tail each go out as one block, and the first failed write or a stop signal ends the
 * run.
 */
#include "tidewell/moon_times_run.hpp"

#include <ctime>
#include <string>

#include "console/clock.hpp"
#include "hosts/files/line_blocks.hpp"
#include "hosts/program_main.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "tidewell/moon_times.hpp"

namespace tidewell {

int printMoonTimesOnCommandLine(const Request& request) {
    const hosts::ProgramInfo& info = programInfo();
    const std::optional<ObserverPlace> place = observerPlaceOf(request);
    if (!place) {
        return hosts::refuseCommandLine(info, "--moon-times: " + std::string(noPlaceText));
    }
    const TidewellState state = requestedChart(request, console::systemLocalTime());
    const std::int64_t firstDay = dayCountOf(state.date);
    hosts::LinePrinter standardOutput;
    const hosts::CaughtStopSignals stops;
    hosts::LineBlocks blocks(standardOutput);
    const MoonTimesWriter writer(request.moonTimesFormat, *place, std::time(nullptr));
    bool printing = blocks.addWith([&](std::string& block) { writer.appendHead(block); }).ok();
    for (int i = 0; printing && i < request.moonTimesCount; ++i) {
        const SkyDay day = skyDayFor(*place, firstDay + i);
        // The signal is checked after the block is added, so a stop falls between days and not
        // inside one.
        printing =
            blocks
                .addWith([&](std::string& block) {
                    writer.appendDay(block, firstDay + i, day, i + 1 == request.moonTimesCount);
                })
                .ok() &&
            hosts::stopSignal() == hosts::StopSignal::none;
    }
    if (printing) {
        // The result can be dropped because exitAfterPrinting takes the exit code from blocks.
        static_cast<void>(blocks.addWith([&](std::string& block) { writer.appendTail(block); }));
    }
    return hosts::exitAfterPrinting(blocks, hosts::commandName(info)).value_or(0);
}

}  // namespace tidewell
