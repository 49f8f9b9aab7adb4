// SPDX-License-Identifier: MIT
#include "tidewell/shell/full_moon_run.hpp"

#include <ctime>
#include <optional>
#include <string>

#include "console/clock.hpp"
#include "hosts/common/command_answers.hpp"
#include "hosts/files/line_blocks.hpp"
#include "hosts/files/line_printer.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "tidewell/screens/full_moons.hpp"

namespace tidewell {

namespace {

ListedFullMoon listed(const TidewellState& state, const FullMoonStop& stop) {
    return {static_cast<std::int64_t>(state.date.year),
            static_cast<int>(state.date.month),
            static_cast<int>(state.date.day),
            {},
            stop.instant};
}

// The list's entry for the current date appended to `out`: the text list's line goes straight
// there, as a million of them are printed, and the other formats need no printed line.
void appendListed(std::string& out, const FullMoonListWriter& writer, const TidewellState& state,
                  const FullMoonStop& stop, bool last) {
    if (writer.format() == ListFormat::text) {
        appendFullMoonListLine(out, state, stop);
        out.push_back('\n');
        return;
    }
    writer.appendFullMoon(out, listed(state, stop), last);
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

// Why the list cannot be written; nullopt when it can.  It may not pass the years its moon
// model covers, and an iCalendar date holds the years 0 to 9999 only.  Each line lies at most
// mostDaysAhead days after the one before, so the list is walked to see where it ends only
// where its end may lie beyond them.
std::optional<std::string> listRefusal(const Request& request, TidewellState state) {
    const bool ics = request.format == ListFormat::ics;
    const double farthestYear = daysLater(state.date, request.fullMoonCount * mostDaysAhead).year;
    if (state.moon.get().coversYear(farthestYear) &&
        (!ics || staysInCalendarFileYears(request, state))) {
        return std::nullopt;
    }
    for (int i = 0; i < request.fullMoonCount; ++i) {
        const std::optional<FullMoonStop> stop = nextFullMoonWithinModel(state);
        if (!stop) {
            const MoonModel& moon = state.moon;
            return "--full-moons " + std::to_string(request.fullMoonCount) +
                   ": the list would pass " + lastCoveredFullMoon(state) +
                   ", the last full moon of the " + std::string(moon.name()) +
                   ", which ends with the year " + std::to_string(moon.coveredYears()->last);
        }
        moveDays(state, stop->daysAhead);
        if (ics && !isCalendarFileYear(state.date.year)) {
            return "--format ics: the list reaches the year " +
                   std::to_string(static_cast<long long>(state.date.year)) +
                   ", and iCalendar dates hold the years 0 to 9999 only";
        }
    }
    return std::nullopt;
}

}  // namespace

int printFullMoonsOnCommandLine(const Request& request, const hosts::HostOptions& options) {
    const hosts::ProgramInfo& info = programInfo();
    TidewellState state = requestedChart(request, console::systemLocalTime());
    if (const std::optional<std::string> refusal = listRefusal(request, state)) {
        return hosts::refuseCommandLine(info, *refusal);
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
        const FullMoonStop stop = moveToNextFullMoon(state);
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
