#include "tidewell/full_moon_run.hpp"

#include <ctime>
#include <optional>
#include <string>

#include "console/clock.hpp"
#include "console/number_text.hpp"
#include "hosts/files/line_blocks.hpp"
#include "hosts/program_main.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "tidewell/full_moons.hpp"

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

// Why the list cannot be written in its format; nullopt when it can.  An iCalendar date holds
// the years 0 to 9999 only, so a list that could leave them is walked first to see where it
// ends.
std::optional<std::string> formatRefusal(const Request& request, TidewellState state) {
    if (request.format != ListFormat::ics || staysInCalendarFileYears(request, state)) {
        return std::nullopt;
    }
    for (int i = 0; i < request.fullMoonCount; ++i) {
        moveToNextFullMoon(state);
        if (state.date.year < firstCalendarFileYear || state.date.year > lastCalendarFileYear) {
            return "--format ics: the list reaches the year " +
                   console::numberText(state.date.year).substr(1) +
                   ", and iCalendar dates hold the years 0 to 9999 only";
        }
    }
    return std::nullopt;
}

}  // namespace

int printFullMoonsOnCommandLine(const Request& request, const console::HostOptions& options) {
    const console::ProgramInfo& info = programInfo();
    TidewellState state = requestedChart(request, console::systemLocalTime());
    if (const std::optional<std::string> refusal = formatRefusal(request, state)) {
        return console::refuseCommandLine(info, *refusal);
    }
    std::optional<console::LinePrinter> printer = console::openPrinter(options, info);
    if (!printer) {
        return 2;
    }
    const console::CaughtStopSignals stops;
    console::LineBlocks blocks(*printer);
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
                   console::stopSignal() == console::StopSignal::none;
    }
    if (printing) {
        // exitAfterPrinting tells how it went.
        static_cast<void>(blocks.addWith([&](std::string& block) { writer.appendTail(block); }));
    }
    const int exitCode = console::exitAfterPrinting(blocks, console::commandName(info)).value_or(0);
    if (exitCode != 0) {
        printer->removeFileIfUnused();
    }
    return exitCode;
}

}  // namespace tidewell
