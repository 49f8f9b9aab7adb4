#pragma once

#include <cstdint>

namespace support {

// Defined here so that it can run at compile time (static_assert anchors).
// The Julian Day Number of a date in the proleptic Gregorian calendar, for any year.  Day 0 is
// the day before the 1st of the month.  Months 1-12 are expected.
constexpr std::int64_t dateToDaySerial(std::int64_t day, std::int64_t month, std::int64_t year) noexcept;
// |a - b|.
constexpr std::int64_t daySerialDifference(std::int64_t a, std::int64_t b) noexcept {
    return a > b ? a - b : b - a;
}

}  // namespace support
