// SPDX-License-Identifier: MIT
#include "tidewell/moon/local_moon.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "calendar/clock_text.hpp"
#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"
#include "local_time/local_day.hpp"

namespace tidewell::true_moon {
namespace {

// The chart's scale: the stored values of its single-precision constants.
constexpr double chartHalfMonth = 14.7653f;

// Far beyond the years the model covers, Delta T grows to weeks and then years.  Dates and
// instants asked about are held to the years -30000 to 30000, so that every count stays far
// inside its type and the calendar of std::chrono; the instants of phases are held to a wider
// reach, which the phases near the ends of the first one never meet, so that the searches
// among them always end.
constexpr std::int64_t reachStartDay = calendar::dateToDaySerial(1, 1, -30000);
constexpr std::int64_t reachEndDay = calendar::dateToDaySerial(31, 12, 30000);
constexpr std::int64_t instantReachStartDay = calendar::dateToDaySerial(1, 1, -32000);
constexpr std::int64_t instantReachEndDay = calendar::dateToDaySerial(1, 1, 32000);

std::int64_t heldInReach(std::int64_t daySerial) {
    return std::clamp(daySerial, reachStartDay, reachEndDay);
}

// An instant held between the starts of two days; 0 for one that is no number.
double heldBetweenDays(double unixSeconds, std::int64_t firstDay, std::int64_t lastDay) {
    if (std::isnan(unixSeconds)) {
        return 0;
    }
    return std::clamp(unixSeconds, static_cast<double>(calendar::unixSecondsOfDaySerial(firstDay)),
                      static_cast<double>(calendar::unixSecondsOfDaySerial(lastDay)));
}

double heldInReach(double unixSeconds) {
    return heldBetweenDays(unixSeconds, reachStartDay, reachEndDay);
}

double heldInInstantReach(double unixSeconds) {
    return heldBetweenDays(unixSeconds, instantReachStartDay, instantReachEndDay);
}

// A local minute with the UT instant it stands for.
struct ShownMinute {
    LocalMinute local;
    std::int64_t unixSeconds = 0;
};

// The nearest whole minute to a count of seconds, halves up.
std::int64_t nearestMinute(double seconds) {
    return static_cast<std::int64_t>(std::floor(seconds / 60 + 0.5)) * 60;
}

// The local time of an instant to the nearest minute, but not past the midnight after it.
std::int64_t shownLocalSeconds(double localSeconds) {
    const std::int64_t nearest = nearestMinute(localSeconds);
    const auto exact = static_cast<std::int64_t>(std::floor(localSeconds));
    return calendar::daySerialOfUnixSeconds(nearest) == calendar::daySerialOfUnixSeconds(exact)
               ? nearest
               : nearest - 60;
}

ShownMinute shownMinute(const local_time::Zone& zone, double anyUnixSeconds) {
    // The nearest whole minute of the exact local time, once: in the zones whose offset has
    // seconds (local mean time before standard time) a minute of UT first would round twice.
    const double unixSeconds = heldInInstantReach(anyUnixSeconds);
    const auto instant = static_cast<std::int64_t>(std::floor(unixSeconds));
    const std::int64_t offset = zone.offsetSecondsAt(instant);
    const std::int64_t localSeconds = shownLocalSeconds(unixSeconds + static_cast<double>(offset));
    const std::int64_t secondOfDay = calendar::secondOfDay(localSeconds);
    ShownMinute shown;
    shown.local.daySerial = calendar::daySerialOfUnixSeconds(localSeconds);
    const calendar::CalendarDate date = calendar::dateOfDaySerial(shown.local.daySerial);
    shown.local.year = static_cast<int>(date.year);
    shown.local.month = date.month;
    shown.local.day = date.day;
    shown.local.hour = static_cast<int>(secondOfDay / 3600);
    shown.local.minute = static_cast<int>(secondOfDay / 60 % 60);
    shown.local.zone = zone.abbreviationAt(instant);
    shown.unixSeconds = localSeconds - offset;
    return shown;
}

// An instant's lunation estimate from the mean month; the true phase is within a day of it.
std::int64_t meanLunationAt(double unixSeconds) {
    return static_cast<std::int64_t>(
        std::floor(astronomy::meanLunationAt(heldInReach(unixSeconds))));
}

}  // namespace

LocalMinute localMinute(const local_time::Zone& zone, double unixSeconds) {
    return shownMinute(zone, unixSeconds).local;
}

PhaseEvent phaseEvent(const local_time::Zone& zone, std::int64_t lunation, Phase phase) {
    ShownMinute shown = shownMinute(zone, astronomy::phaseUnixSeconds(lunation, phase));
    return {lunation, static_cast<double>(shown.unixSeconds), std::move(shown.local)};
}

PhaseEvent fullMoonOnOrAfter(const local_time::Zone& zone, std::int64_t anyDaySerial) {
    const std::int64_t daySerial = heldInReach(anyDaySerial);
    std::int64_t lunation =
        meanLunationAt(static_cast<double>(calendar::unixSecondsOfDaySerial(daySerial)));
    PhaseEvent event = phaseEvent(zone, lunation, Phase::fullMoon);
    // Forward from a full moon before the date to the first on or after it, or back from one
    // on or after it for as long as the one before is too; each one is worked out once.
    if (event.local.daySerial < daySerial) {
        do {
            event = phaseEvent(zone, ++lunation, Phase::fullMoon);
        } while (event.local.daySerial < daySerial);
        return event;
    }
    for (;;) {
        PhaseEvent before = phaseEvent(zone, lunation - 1, Phase::fullMoon);
        if (before.local.daySerial < daySerial) {
            return event;
        }
        event = std::move(before);
        --lunation;
    }
}

PhaseEvent newMoonAtOrBefore(const local_time::Zone& zone, double anyUnixSeconds) {
    const double unixSeconds = heldInReach(anyUnixSeconds);
    std::int64_t lunation = meanLunationAt(unixSeconds);
    PhaseEvent event = phaseEvent(zone, lunation, Phase::newMoon);
    if (event.unixSeconds > unixSeconds) {
        do {
            event = phaseEvent(zone, --lunation, Phase::newMoon);
        } while (event.unixSeconds > unixSeconds);
        return event;
    }
    for (;;) {
        PhaseEvent after = phaseEvent(zone, lunation + 1, Phase::newMoon);
        if (after.unixSeconds > unixSeconds) {
            return event;
        }
        event = std::move(after);
        ++lunation;
    }
}

PhaseEvent newMoonAfter(const local_time::Zone& zone, double unixSeconds) {
    return phaseEvent(zone, newMoonAtOrBefore(zone, unixSeconds).lunation + 1, Phase::newMoon);
}

double localNoon(const local_time::Zone& zone, std::int64_t anyDaySerial) {
    return static_cast<double>(
        local_time::instantOfClockTime(zone, heldInReach(anyDaySerial), 12 * 3600).unixSeconds);
}

double moonDayOn(const local_time::Zone& zone, std::int64_t daySerial) {
    const double noon = localNoon(zone, daySerial);
    const PhaseEvent newMoon = newMoonAtOrBefore(zone, noon);
    const PhaseEvent fullMoon = phaseEvent(zone, newMoon.lunation, Phase::fullMoon);
    if (noon < fullMoon.unixSeconds) {
        return chartHalfMonth * (noon - newMoon.unixSeconds) /
               (fullMoon.unixSeconds - newMoon.unixSeconds);
    }
    const PhaseEvent nextNewMoon = phaseEvent(zone, newMoon.lunation + 1, Phase::newMoon);
    return chartHalfMonth + chartHalfMonth * (noon - fullMoon.unixSeconds) /
                                (nextNewMoon.unixSeconds - fullMoon.unixSeconds);
}

int daysToFullMoonFrom(const local_time::Zone& zone, std::int64_t anyDaySerial) {
    const std::int64_t daySerial = heldInReach(anyDaySerial);
    return static_cast<int>(fullMoonOnOrAfter(zone, daySerial).local.daySerial - daySerial);
}

std::string timeText(const LocalMinute& local) {
    std::string text = " at ";
    calendar::appendClock(text, local.hour * 3600 + local.minute * 60,
                          calendar::ClockForm::hoursMinutes);
    if (!local.zone.empty()) {
        text += " " + local.zone;
    }
    return text;
}

}  // namespace tidewell::true_moon
