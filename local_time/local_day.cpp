// SPDX-License-Identifier: MIT
#include "local_time/local_day.hpp"

#include <array>
#include <cstdio>
#include <vector>

#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"

namespace local_time {
namespace {

// Offsets stay within about 16 hours of UT, and no change has moved the clock by more than a
// day: every instant that shows a clock time lies within this of the clock time read as UT.
constexpr std::int64_t reach = 40 * 3600;

// A stretch of time over which the zone keeps one offset.
struct Stretch {
    std::int64_t start = 0;
    std::int64_t end = 0;  // the first instant after it
    std::int64_t offsetSeconds = 0;
};

// The stretches that cover the instants within reach of a clock reading, in order.
std::vector<Stretch> stretchesAround(const Zone& zone, std::int64_t wallSeconds) {
    std::vector<Stretch> stretches;
    const std::int64_t until = wallSeconds + reach;
    for (std::int64_t at = wallSeconds - reach; at < until;) {
        const std::int64_t end = zone.nextChange(at, until).value_or(until);
        stretches.push_back({at, end, zone.offsetSecondsAt(at)});
        at = end;
    }
    return stretches;
}

// The first instant whose clock reads a given reading or later.
std::int64_t firstInstantReaching(const Zone& zone, std::int64_t wallSeconds) {
    for (const Stretch& stretch : stretchesAround(zone, wallSeconds)) {
        if (stretch.start + stretch.offsetSeconds >= wallSeconds) {
            return stretch.start;
        }
        if (wallSeconds - stretch.offsetSeconds < stretch.end) {
            return wallSeconds - stretch.offsetSeconds;
        }
    }
    return wallSeconds + reach;
}

std::int64_t wallSecondsOf(std::int64_t daySerial, std::int64_t second) {
    return calendar::unixSecondsOfDaySerial(daySerial) + second;
}

// The change between two stretches as the clocks read it.
void setChange(ClockInstant& instant, const Stretch& before, const Stretch& after) {
    const std::int64_t from = after.start + before.offsetSeconds;
    const std::int64_t to = after.start + after.offsetSeconds;
    instant.changeFromDay = calendar::daySerialOfUnixSeconds(from);
    instant.changeFromSecond = calendar::secondOfDay(from);
    instant.changeToDay = calendar::daySerialOfUnixSeconds(to);
    instant.changeToSecond = calendar::secondOfDay(to);
}

}  // namespace

LocalClock localClockAt(const Zone& zone, std::int64_t unixSeconds) {
    LocalClock clock;
    clock.offsetSeconds = zone.offsetSecondsAt(unixSeconds);
    clock.abbreviation = zone.abbreviationAt(unixSeconds);
    const std::int64_t wall = unixSeconds + clock.offsetSeconds;
    clock.daySerial = calendar::daySerialOfUnixSeconds(wall);
    const calendar::CalendarDate date = calendar::dateOfDaySerial(clock.daySerial);
    clock.year = static_cast<int>(date.year);
    clock.month = date.month;
    clock.day = date.day;
    const std::int64_t second = calendar::secondOfDay(wall);
    clock.hour = static_cast<int>(second / 3600);
    clock.minute = static_cast<int>(second / 60 % 60);
    clock.second = static_cast<int>(second % 60);
    return clock;
}

std::int64_t localDateOf(const Zone& zone, std::int64_t unixSeconds) {
    return calendar::daySerialOfUnixSeconds(unixSeconds + zone.offsetSecondsAt(unixSeconds));
}

std::int64_t dayStartOf(const Zone& zone, std::int64_t daySerial) {
    return firstInstantReaching(zone, wallSecondsOf(daySerial, 0));
}

std::optional<LocalDay> localDayOf(const Zone& zone, std::int64_t daySerial) {
    const LocalDay day{dayStartOf(zone, daySerial), dayStartOf(zone, daySerial + 1)};
    if (day.endUnix <= day.startUnix) {
        return std::nullopt;
    }
    return day;
}

ClockInstant instantOfClockTime(const Zone& zone, std::int64_t daySerial, std::int64_t second) {
    const std::int64_t wall = wallSecondsOf(daySerial, second);
    const std::vector<Stretch> stretches = stretchesAround(zone, wall);
    ClockInstant instant;
    int found = 0;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& stretch = stretches[i];
        const std::int64_t at = wall - stretch.offsetSeconds;
        if (at >= stretch.start && at < stretch.end && ++found == 1) {
            instant.unixSeconds = at;
        } else if (at >= stretch.start && at < stretch.end) {
            instant.kind = ClockTimeKind::twice;
            setChange(instant, stretches[i - 1], stretch);
            return instant;
        } else if (found == 0 && at < stretch.start && i > 0) {
            // Past the reading without having shown it: the clocks jumped over it here.
            instant.kind = ClockTimeKind::skipped;
            instant.unixSeconds = stretch.start;
            setChange(instant, stretches[i - 1], stretch);
            return instant;
        }
    }
    return instant;
}

std::string clockText(std::int64_t secondOfDay) {
    std::array<char, 32> text{};
    const long long hour = secondOfDay / 3600;
    const long long minute = secondOfDay / 60 % 60;
    const long long second = secondOfDay % 60;
    if (second == 0) {
        std::snprintf(text.data(), text.size(), "%02lld:%02lld", hour, minute);
    } else {
        std::snprintf(text.data(), text.size(), "%02lld:%02lld:%02lld", hour, minute, second);
    }
    return text.data();
}

}  // namespace local_time
