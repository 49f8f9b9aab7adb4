// SPDX-License-Identifier: MIT
#include "tidewell/shell/moon_times_run.hpp"

#include <ctime>
#include <optional>
#include <string>

#include "calendar/day_serial.hpp"
#include "console/clock.hpp"
#include "hosts/common/command_answers.hpp"
#include "hosts/files/line_blocks.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "local_time/local_day.hpp"
#include "tidewell/formats/full_moon_formats.hpp"
#include "tidewell/shell/list_blocks.hpp"
#include "tidewell/shell/moon_times.hpp"

namespace tidewell {
namespace {

// Why the table cannot be written; nullopt when it can.  Its days may not pass the years the
// true Moon covers, nor in a calendar file those that one holds.
std::optional<std::string> tableRefusal(const Request& request, const TidewellState& state,
                                        std::int64_t firstDay) {
    // Both ends count, hence the minus one: 30 days from serial 100 end at 129.
    const std::int64_t lastDay = firstDay + request.moonTimesCount - 1;
    const calendar::CalendarDate last = calendar::dateOfDaySerial(lastDay);
    const MoonModel& moon = state.moon;
    if (!moon.coversYear(static_cast<double>(last.year))) {
        return "--moon-times " + std::to_string(request.moonTimesCount) +
               ": the table would pass the year " + std::to_string(moon.coveredYears()->last) +
               ", with which the " + std::string(moon.name()) + " ends";
    }
    // The days only run forward, so the first one has the earliest year; if that is not too early
    // for a calendar file, no later one is.
    const std::int64_t firstYear = calendar::dateOfDaySerial(firstDay).year;
    if (request.moonTimesFormat == MoonTimesFormat::ics && firstYear < firstCalendarFileYear) {
        return "--format ics: the table starts in the year " + std::to_string(firstYear) +
               ", and " + calendarFileYearsText();
    }
    return std::nullopt;
}

// The last date of the table that the zone did not skip, after which a list closes.
std::int64_t lastDayNotSkipped(const local_time::Zone& zone, std::int64_t firstDay, int count) {
    // Steps back from the final date while the zone has no such day: with 5 days from serial 100
    // and 104 skipped, the answer is 103. The search stops at firstDay, which is returned even if
    // it was skipped itself.
    std::int64_t last = firstDay + count - 1;
    while (last > firstDay && !local_time::localDayOf(zone, last)) {
        --last;
    }
    return last;
}

}  // namespace

// Settles the place, the first day and both refusals before the output is set up, so a refused
// request prints no part of the table. The result is the refusal's exit code, or the one that
// tells how the printing went.
int printMoonTimesOnCommandLine(const Request& request) {
    const hosts::ProgramInfo& info = programInfo();
    const std::optional<ObserverPlace> place = observerPlaceOf(request);
    if (!place) {
        return hosts::refuseCommandLine(info, "--moon-times: " + std::string(noPlaceText) +
                                                  ", or save one with L on the sky page (S on "
                                                  "the true Moon's chart)");
    }
    // The clock is read in the request's zone, so without a --date the table starts on the date
    // that zone has now.
    const TidewellState state =
        requestedChart(request, console::systemLocalTime(request.trueMoonInZone.zone()));
    const std::int64_t firstDay = dayCountOf(state.date);
    if (const std::optional<std::string> refusal = tableRefusal(request, state, firstDay)) {
        return hosts::refuseCommandLine(info, *refusal);
    }
    hosts::LinePrinter standardOutput;
    // Has to live through the printing: addList looks for a stop signal after each entry and then
    // leaves out the remaining days and the tail.
    const hosts::CaughtStopSignals stops;
    hosts::LineBlocks blocks(standardOutput);
    const MoonTimesWriter writer(request.moonTimesFormat, *place, std::time(nullptr));
    const local_time::Zone& zone = request.trueMoonInZone.zone();
    // The text table and the calendar file show no twilights, so the search for them is made only
    // for CSV and JSON.
    SkyDays days(*place, zone,
                 request.moonTimesFormat == MoonTimesFormat::text ||
                         request.moonTimesFormat == MoonTimesFormat::ics
                     ? TwilightSearch::none
                     : TwilightSearch::searched);
    // A list closes after its last date that the zone did not skip.
    const std::int64_t lastShownDay = lastDayNotSkipped(zone, firstDay, request.moonTimesCount);
    // The flag addList passes for the last index is ignored, because that date may be a skipped
    // one. With 3 days from serial 100 and 102 skipped, 101 has to close the JSON list, or a comma
    // would stand before the bracket.
    addList(blocks, writer, request.moonTimesCount, [&](std::string& out, int i, bool) {
        const std::int64_t daySerial = firstDay + i;
        // No day comes back for a date the zone skipped, and the writer then decides whether its
        // format mentions it.
        if (const std::optional<SkyDay> day = days.dayOf(daySerial)) {
            writer.appendDay(out, daySerial, *day, daySerial == lastShownDay);
        } else {
            writer.appendSkippedDay(out, daySerial, zone.name());
        }
    });
    // addList returns nothing, so a fault or a stop during the list shows up only here; no exit
    // code from the blocks means 0.
    return hosts::exitAfterPrinting(blocks, hosts::commandName(info)).value_or(0);
}

}  // namespace tidewell
