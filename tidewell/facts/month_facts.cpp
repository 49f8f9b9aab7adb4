// SPDX-License-Identifier: MIT
#include "tidewell/facts/month_facts.hpp"

#include <array>
#include <cmath>

#include "astronomy/delta_t.hpp"
#include "astronomy/julian_day.hpp"
#include "calendar/day_serial.hpp"
#include "calendar/gregorian.hpp"
#include "calendar/unix_time.hpp"
#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/moon/local_moon.hpp"

namespace tidewell {

namespace {

constexpr std::array<astronomy::Phase, 4> principalPhases = {
    astronomy::Phase::newMoon, astronomy::Phase::firstQuarter, astronomy::Phase::fullMoon,
    astronomy::Phase::lastQuarter};

// Marks each phase that falls on a local date of the month on its day: the lunations from the
// one before the month's to the one after cover every phase within it.
void markPhases(const local_time::Zone& zone, MonthFacts& facts, std::int64_t firstDay) {
    // The last day comes from the size of facts.days, so the days must already be filled in.
    const std::int64_t lastDay = firstDay + static_cast<std::int64_t>(facts.days.size()) - 1;
    // std::floor goes down for negative lunations too: -2.3 becomes -3, where a bare cast would
    // give -2 and start the search one lunation late.
    const auto firstLunation = static_cast<std::int64_t>(
        std::floor(astronomy::meanLunationAt(true_moon::localNoon(zone, firstDay))));
    for (std::int64_t lunation = firstLunation - 1; lunation <= firstLunation + 1; ++lunation) {
        for (const astronomy::Phase phase : principalPhases) {
            const true_moon::PhaseEvent event = true_moon::phaseEvent(zone, lunation, phase);
            // The three lunations reach beyond the month at both ends. This check drops those
            // phases and also keeps the index below within facts.days.
            if (event.local.daySerial < firstDay || event.local.daySerial > lastDay) {
                continue;
            }
            MonthDay& day = facts.days[static_cast<std::size_t>(event.local.daySerial - firstDay)];
            day.phase = PhaseMark{phase, event.local.hour, event.local.minute};
            // An eclipse is looked up only at a full moon and is marked on that full moon's local
            // date, not on a date worked out for itself.
            if (phase == astronomy::Phase::fullMoon) {
                if (const auto eclipse = astronomy::lunarEclipseOfLunation(lunation)) {
                    day.eclipse = eclipse->kind;
                }
            }
        }
    }
}

// Marks the perigees and apogees whose local dates fall in the month: those whose mean
// instants lie within three days of it, which is farther than a real one strays from its mean.
void markApsides(const local_time::Zone& zone, MonthFacts& facts, std::int64_t firstDay) {
    const std::int64_t lastDay = firstDay + static_cast<std::int64_t>(facts.days.size()) - 1;
    constexpr double strayDays = 3;
    // Delta T's minute or so makes no difference to a margin of days.
    const double fromJd =
        calendar::julianDateOfUnixSeconds(true_moon::localNoon(zone, firstDay)) - strayDays;
    const double toJd =
        calendar::julianDateOfUnixSeconds(true_moon::localNoon(zone, lastDay)) + strayDays;
    // The mean perigee alone ends the loop, which relies on a month's mean apogee not coming
    // before its mean perigee. Starting one month early takes in an apsis just after fromJd that
    // belongs to the month before.
    for (std::int64_t month = astronomy::anomalisticMonthAt(fromJd) - 1;
         astronomy::meanApsisJde(month, astronomy::Apsis::perigee) <= toJd; ++month) {
        for (const astronomy::Apsis apsis : {astronomy::Apsis::perigee, astronomy::Apsis::apogee}) {
            // The mean instant serves as a first sieve, so the real apsis is worked out only for
            // candidates near the month.
            const double meanJd = astronomy::meanApsisJde(month, apsis);
            if (meanJd < fromJd || meanJd > toJd) {
                continue;
            }
            const astronomy::ApsisEvent event = astronomy::apsisOfMonth(month, apsis);
            const double deltaT =
                astronomy::deltaTSeconds(astronomy::decimalYearOfJulianDate(event.jdTT));
            // The apsis is in Terrestrial Time. Delta T takes it to Universal Time before the zone
            // turns it into a local date, since near midnight a minute can decide the day.
            const std::int64_t day =
                true_moon::localMinute(
                    zone, calendar::unixSecondsOfJulianDate(astronomy::utOfTt(event.jdTT, deltaT)))
                    .daySerial;
            // The margin lets in events up to days outside the month, so the real date is tested
            // again. With firstDay 1000, an apsis on day 998 would otherwise give index -2, which
            // wraps to a huge size_t.
            if (day >= firstDay && day <= lastDay) {
                facts.days[static_cast<std::size_t>(day - firstDay)].apsis = apsis;
            }
        }
    }
}

}  // namespace

MonthFacts monthFactsFor(const local_time::Zone& zone, int year, int month, Weekday firstWeekday) {
    MonthFacts facts{year, month, firstWeekday, 0, {}, {}};
    const std::int64_t firstDay = calendar::dateToDaySerial(1, month, year);
    const int length = calendar::daysInMonth(year, month);
    // Adding 7 before the remainder keeps the column from going negative: a month that begins on
    // Sunday (0) in a grid that begins on Monday (1) gives (0 - 1 + 7) % 7 = 6.
    const int firstColumn =
        (calendar::weekdayOfSerial(firstDay) - static_cast<int>(firstWeekday) + 7) % 7;
    for (int day = 1; day <= length; ++day) {
        // Cells count from 0 at the grid's top left. With firstColumn 6, the 1st is cell 6 (week
        // 0, column 6), the 2nd is cell 7 (week 1, column 0) and the 31st is cell 36 (week 5), so
        // the grid has six weeks.
        const int cell = firstColumn + day - 1;
        // Noon is asked of the zone for each day, not stepped by 24 hours, so a clock change
        // within the month does not shift it.
        const DiskFacts disk = diskAt(std::nullopt, true_moon::localNoon(zone, firstDay + day - 1));
        facts.days.push_back({day, cell / 7, cell % 7, disk.litFraction, disk.waxing, {}, {}, {}});
    }
    facts.weeks = facts.days.back().week + 1;
    facts.zone =
        true_moon::localMinute(zone, true_moon::localNoon(zone, firstDay + length / 2)).zone;
    // Both markers find a day by its distance from firstDay, so they run only once the list holds
    // every day in order.
    markPhases(zone, facts, firstDay);
    markApsides(zone, facts, firstDay);
    return facts;
}

std::string_view weekdayHeading(Weekday weekday) {
    // Indexed by the Weekday's own value, with Sunday as 0, so the order here must follow the enum
    // and not the grid's first column.
    constexpr std::array<std::string_view, 7> headings = {"Sun", "Mon", "Tue", "Wed",
                                                          "Thu", "Fri", "Sat"};
    return headings[static_cast<std::size_t>(weekday)];
}

std::string_view phaseMarkName(astronomy::Phase phase) {
    switch (phase) {
        case astronomy::Phase::newMoon:
            return "New";
        case astronomy::Phase::firstQuarter:
            return "1st";
        case astronomy::Phase::fullMoon:
            return "Full";
        case astronomy::Phase::lastQuarter:
            return "Last";
    }
    // Reached only by a value that is none of the four phases.
    return "";
}

std::string_view apsisMarkName(astronomy::Apsis apsis) {
    return apsis == astronomy::Apsis::perigee ? "Per" : "Apo";
}

}  // namespace tidewell
