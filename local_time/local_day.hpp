// SPDX-License-Identifier: MIT
#pragma once

// Local dates and clock times in a zone, and back to instants.  A local date begins at the
// first instant whose clock reads that date or later: 23, 24 or 25 hours after the one before
// on the days the clocks change, and at the change itself where the clocks jump over midnight.
// A date whose clocks were jumped over whole has no instant at all.  Dates are day serials
// (Julian Day Numbers), instants Unix seconds of UT.

#include <cstdint>
#include <optional>
#include <string>

#include "local_time/zone.hpp"

namespace local_time {

// An instant as the zone's clock shows it.
struct LocalClock {
    std::int64_t daySerial = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t offsetSeconds = 0;
    std::string abbreviation;
};
LocalClock localClockAt(const Zone& zone, std::int64_t unixSeconds);

// The local date of an instant.
std::int64_t localDateOf(const Zone& zone, std::int64_t unixSeconds);

// A local date from its midnight to the next.
struct LocalDay {
    std::int64_t startUnix = 0;
    std::int64_t endUnix = 0;
    std::int64_t lengthSeconds() const { return endUnix - startUnix; }
};
// None for a date the zone skipped.
std::optional<LocalDay> localDayOf(const Zone& zone, std::int64_t daySerial);
// The instant at which a date begins; for a skipped date, the one at which the next begins.
std::int64_t dayStartOf(const Zone& zone, std::int64_t daySerial);

// What a clock time on a date is.
enum class ClockTimeKind {
    once,     // it happened once
    twice,    // the clocks went back over it: the first of the two is given
    skipped,  // the clocks jumped over it
};
struct ClockInstant {
    ClockTimeKind kind = ClockTimeKind::once;
    // The instant, the first of two; for a skipped time, the instant of the jump.
    std::int64_t unixSeconds = 0;
    // For a skipped or repeated time: the clock times, in seconds of their day, from which and
    // to which the clocks were set, and the date of each.
    std::int64_t changeFromDay = 0;
    std::int64_t changeFromSecond = 0;
    std::int64_t changeToDay = 0;
    std::int64_t changeToSecond = 0;
};
// A clock time given in seconds after the midnight of the date, 0 to 86399.
ClockInstant instantOfClockTime(const Zone& zone, std::int64_t daySerial, std::int64_t second);

// "01:00" or "01:00:30" for a clock time in seconds of its day.
std::string clockText(std::int64_t secondOfDay);

}  // namespace local_time
