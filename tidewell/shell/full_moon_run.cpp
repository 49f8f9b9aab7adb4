// SPDX-License-Identifier: MIT
#include "tidewell/shell/full_moon_run.hpp"

#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/clock.hpp"
#include "hosts/common/command_answers.hpp"
#include "hosts/files/line_blocks.hpp"
#include "hosts/files/line_printer.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "tidewell/screens/full_moons.hpp"

namespace tidewell {

namespace {

// The list's entry for the current date appended to `out`: the text list's line goes straight
// there, as a million of them are printed, and the other formats need no printed line.
void appendListed(std::string& out, const FullMoonListWriter& writer, const TidewellState& state,
                  const FullMoonStop& stop, bool last) {
    if (writer.format() == ListFormat::text) {
        appendFullMoonListLine(out, state, stop);
        out.push_back('\n');
        return;
    }
    writer.appendFullMoon(out, listedFullMoon(state, stop), last);
}

// Whether a list that starts at the state's date stays in the years of an iCalendar date
// however far each of its steps goes.
bool staysInCalendarFileYears(const Request& request, const TidewellState& state) {
    constexpr double daysPerYear = 365;
    const double mostYears =
        static_cast<double>(request.fullMoonCount) * mostDaysAhead / daysPerYear;
    return state.date.year >= firstCalendarFileYear &&
           state.date.year + mostYears + 1 <= lastCalendarFileYear;
}

bool isCalendarFileYear(double year) {
    return year >= firstCalendarFileYear && year <= lastCalendarFileYear;
}

// The last full moon the model covers, as "23 December 3000 at 05:16 UTC", found from a date
// in its years whose next full moon lies beyond them.
std::string lastCoveredFullMoon(TidewellState state) {
    moveDays(state, -mostDaysAhead);
    FullMoonStop last;
    while (const std::optional<FullMoonStop> stop = nextFullMoonWithinModel(state)) {
        moveDays(state, stop->daysAhead);
        last = *stop;
    }
    return std::to_string(static_cast<long long>(state.date.day)) + " " + state.monthName() + " " +
           std::to_string(static_cast<long long>(state.date.year)) + last.lineEnding;
}

// The list as it was walked before a line is written: why it cannot be written, or the full
// moons it will name, which the printing then takes as they are.  Each line lies at most
// mostDaysAhead days after the one before, so the list is walked only where its end may lie
// beyond the years its moon model covers or those a calendar file holds; elsewhere no
// full moon is known before it is printed.
struct WalkedList {
    std::optional<std::string> refusal;
    std::vector<FullMoonStop> stops;
};

WalkedList walkedList(const Request& request, TidewellState state) {
    const bool ics = request.format == ListFormat::ics;
    const double farthestYear = daysLater(state.date, request.fullMoonCount * mostDaysAhead).year;
    WalkedList walked;
    if (state.moon.get().coversYear(farthestYear) &&
        (!ics || staysInCalendarFileYears(request, state))) {
        return walked;
    }
    walked.stops.reserve(static_cast<std::size_t>(request.fullMoonCount));
    for (int i = 0; i < request.fullMoonCount; ++i) {
        std::optional<FullMoonStop> stop = nextFullMoonWithinModel(state);
        if (!stop) {
            const MoonModel& moon = state.moon;
            walked.refusal = "--full-moons " + std::to_string(request.fullMoonCount) +
                             ": the list would pass " + lastCoveredFullMoon(state) +
                             ", the last full moon of the " + std::string(moon.name()) +
                             ", which ends with the year " +
                             std::to_string(moon.coveredYears()->last);
            return walked;
        }
        moveDays(state, stop->daysAhead);
        if (ics && !isCalendarFileYear(state.date.year)) {
            walked.refusal = "--format ics: the list reaches the year " +
                             std::to_string(static_cast<long long>(state.date.year)) + ", and " +
                             calendarFileYearsText();
            return walked;
        }
        walked.stops.push_back(std::move(*stop));
    }
    return walked;
}

// Moves the state to the list's next full moon: the one walked already, or the next there is.
FullMoonStop moveToListedFullMoon(TidewellState& state, std::vector<FullMoonStop>& walked,
                                  int index) {
    if (walked.empty()) {
        return moveToNextFullMoon(state);
    }
    FullMoonStop& stop = walked[static_cast<std::size_t>(index)];
    moveDays(state, stop.daysAhead);
    return std::move(stop);
}

}  // namespace

int printFullMoonsOnCommandLine(const Request& request, const hosts::HostOptions& options) {
    const hosts::ProgramInfo& info = programInfo();
    TidewellState state =
        requestedChart(request, console::systemLocalTime(request.trueMoonInZone.zone()));
    WalkedList walked = walkedList(request, state);
    if (walked.refusal) {
        return hosts::refuseCommandLine(info, *walked.refusal);
    }
    hosts::WriteResultOf<hosts::LinePrinter> printer = hosts::openPrinter(options);
    if (!printer) {
        return hosts::exitAfterFailure(hosts::commandName(info), printer.failure());
    }
    const hosts::CaughtStopSignals stops;
    hosts::LineBlocks blocks(printer.value());
    const FullMoonListWriter writer(request.format, std::time(nullptr), moonModelNameOf(request));
    bool printing = blocks.addWith([&](std::string& block) { writer.appendHead(block); }).ok();
    for (int i = 0; printing && i < request.fullMoonCount; ++i) {
        const FullMoonStop stop = moveToListedFullMoon(state, walked.stops, i);
        const bool last = i + 1 == request.fullMoonCount;
        printing = blocks
                       .addWith([&](std::string& block) {
                           appendListed(block, writer, state, stop, last);
                       })
                       .ok() &&
                   hosts::stopSignal() == hosts::StopSignal::none;
    }
    if (printing) {
        // exitAfterPrinting tells how it went.
        static_cast<void>(blocks.addWith([&](std::string& block) { writer.appendTail(block); }));
    }
    const int exitCode = hosts::exitAfterPrinting(blocks, hosts::commandName(info)).value_or(0);
    if (exitCode != 0) {
        printer.value().removeFileIfUnused();
    }
    return exitCode;
}

}  // namespace tidewell
