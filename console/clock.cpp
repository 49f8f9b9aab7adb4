// SPDX-License-Identifier: MIT
#include "console/clock.hpp"

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "local_time/local_day.hpp"

#include "calendar/clock_text.hpp"

namespace console {

namespace {

std::string twoDigits(int value) {
    char text[4] = {};
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

}  // namespace

LocalTime systemLocalTime(const local_time::Zone& zone) {
    const auto sinceEpochMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
    const std::int64_t seconds = sinceEpochMs / 1000 - (sinceEpochMs % 1000 < 0 ? 1 : 0);
    const local_time::LocalClock clock = local_time::localClockAt(zone, seconds);
    return LocalTime{clock.year,
                     clock.month,
                     clock.day,
                     clock.hour,
                     clock.minute,
                     clock.second,
                     static_cast<int>((sinceEpochMs - seconds * 1000) / 10)};
}

std::string dateString(const LocalTime& time) {
    char year[8] = {};
    std::snprintf(year, sizeof year, "%04d", time.year % 10000);
    return twoDigits(time.month) + "-" + twoDigits(time.day) + "-" + year;
}

int msUntilNextTimeString(const LocalTime& time) {
    // The shown second turns over as the hundredths reach 50, except at the end of the day:
    // 23:59:59 shows from 23:59:58.50 until midnight.
    constexpr int turnHundredths = 50;
    const bool showsLastSecondOfTheDay =
        time.hour == 23 && time.minute == 59 &&
        (time.second == 59 || (time.second == 58 && time.hundredths >= turnHundredths));
    if (showsLastSecondOfTheDay) {
        return ((60 - time.second) * 100 - time.hundredths) * 10;
    }
    const int hundredthsLeft = (turnHundredths - time.hundredths + 100) % 100;
    return (hundredthsLeft == 0 ? 100 : hundredthsLeft) * 10;
}

std::string timeString(const LocalTime& time) {
    int hour = time.hour;
    int minute = time.minute;
    int second = time.second;
    if (time.hundredths >= 50) {
        ++second;
    }
    if (second >= 60) {
        second -= 60;
        ++minute;
    }
    if (minute >= 60) {
        minute -= 60;
        ++hour;
    }
    // Rounding up the last half second of the day would show 24:00:00; the clock has no such
    // time, and moving to 00:00:00 would show a time of a day whose date is not yet shown.
    if (hour >= 24) {
        hour = 23;
        minute = 59;
        second = 59;
    }
    return calendar::clockOf(hour * 3600 + minute * 60 + second, calendar::ClockForm::extended);
}

}  // namespace console
