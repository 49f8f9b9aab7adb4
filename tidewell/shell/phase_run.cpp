// SPDX-License-Identifier: MIT
#include "tidewell/shell/phase_run.hpp"

#include <ctime>
#include <optional>
#include <string>

#include "calendar/day_serial.hpp"
#include "console/clock.hpp"
#include "hosts/common/command_answers.hpp"
#include "hosts/files/line_blocks.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "tidewell/almanac/month_table.hpp"
#include "tidewell/formats/phase_formats.hpp"
#include "tidewell/moon/phase_walk.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell/shell/list_blocks.hpp"

namespace tidewell {
namespace {

// The longest that passes from one principal phase to the next, with room.
constexpr int mostDaysBetweenPhases = 9;

// "26 December 3000 at 03:11 CET (last quarter)"
std::string phaseText(const true_moon::LocalPhase& phase) {
    const true_moon::LocalMinute& local = phase.event.local;
    return std::to_string(local.day) + " " + std::string(monthNameOf(local.month)) + " " +
           std::to_string(local.year) + true_moon::timeText(local) + " (" +
           std::string(phaseName(phase.phase)) + ")";
}

// The last phase in the years the true Moon covers, walked to from a date whose phases run
// past them.
true_moon::LocalPhase lastCoveredPhase(const TrueMoon& moon, std::int64_t daySerial) {
    true_moon::PhaseWalk walk(moon.zone(), daySerial - mostDaysBetweenPhases);
    true_moon::LocalPhase last = walk.next();
    for (true_moon::LocalPhase phase = walk.next(); moon.coversYear(phase.event.local.year);
         phase = walk.next()) {
        last = phase;
    }
    return last;
}

// The list may not pass the years the true Moon covers: walked only where its end may lie
// beyond them, as each phase lies at most some days after the one before.
std::optional<std::string> passesTheLastYear(const Request& request, std::int64_t firstDay) {
    const TrueMoon& moon = request.trueMoonInZone;
    const std::int64_t farthestDay =
        firstDay + static_cast<std::int64_t>(request.phaseCount) * mostDaysBetweenPhases;
    if (moon.coversYear(static_cast<double>(calendar::dateOfDaySerial(farthestDay).year))) {
        return std::nullopt;
    }
    true_moon::PhaseWalk walk(moon.zone(), firstDay);
    for (int i = 0; i < request.phaseCount; ++i) {
        if (!moon.coversYear(walk.next().event.local.year)) {
            return "--phases " + std::to_string(request.phaseCount) + ": the list would pass " +
                   phaseText(lastCoveredPhase(moon, firstDay)) + ", the last phase of the " +
                   std::string(moon.name()) + ", which ends with the year " +
                   std::to_string(moon.coveredYears()->last);
        }
    }
    return std::nullopt;
}

// Why the list cannot be written; nullopt when it can.
std::optional<std::string> listRefusal(const Request& request, std::int64_t firstDay) {
    const std::int64_t firstYear = calendar::dateOfDaySerial(firstDay).year;
    if (request.phaseFormat == PhaseListFormat::ics && firstYear < firstCalendarFileYear) {
        return "--format ics: the list starts in the year " + std::to_string(firstYear) + ", and " +
               calendarFileYearsText();
    }
    return passesTheLastYear(request, firstDay);
}

}  // namespace

int printPhasesOnCommandLine(const Request& request) {
    const hosts::ProgramInfo& info = programInfo();
    const TidewellState state =
        requestedChart(request, console::systemLocalTime(request.trueMoonInZone.zone()));
    const std::int64_t firstDay = dayCountOf(state.date);
    if (const std::optional<std::string> refusal = listRefusal(request, firstDay)) {
        return hosts::refuseCommandLine(info, *refusal);
    }
    hosts::LinePrinter standardOutput;
    const hosts::CaughtStopSignals stops;
    hosts::LineBlocks blocks(standardOutput);
    const PhaseListWriter writer(request.phaseFormat, std::time(nullptr),
                                 request.trueMoonInZone.name());
    true_moon::PhaseWalk walk(request.trueMoonInZone.zone(), firstDay);
    addList(blocks, writer, request.phaseCount, [&](std::string& out, int, bool last) {
        writer.appendPhase(out, listedPhaseOf(walk.next()), last);
    });
    return hosts::exitAfterPrinting(blocks, hosts::commandName(info)).value_or(0);
}

}  // namespace tidewell
