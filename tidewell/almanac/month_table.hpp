// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace tidewell {

// The signs of the zodiac, in the order of the year from late December.
enum class ZodiacSign {
    capricorn,
    aquarius,
    pisces,
    aries,
    taurus,
    gemini,
    cancer,
    leo,
    virgo,
    libra,
    scorpio,
    sagittarius,
};

enum class Season { winter, spring, summer, autumn };

// "Winter began", "Spring began" and so on, 12 characters.
std::string_view seasonBeganText(Season season);

// One half of a month in the table: the sign that rules it, with its text and planting advice,
// and the two season lines.
struct MonthHalf {
    ZodiacSign sign = ZodiacSign::capricorn;
    std::string_view zodiacText;
    std::string_view seasonBegan;  // "Winter began", 12 characters
    std::string_view seasonDate;   // "22 December ", 12 characters
};

// What the month table gives for a month and day.  A day selects the half before its month's
// boundary day or the one from it on; a fractional day just before the boundary selects both,
// the second last.  A month that is none of 1 to 12 finds nothing.
struct MonthTableRow {
    std::string_view monthName;  // "January"; empty for no month
    std::array<MonthHalf, 2> halves{};
    std::size_t halfCount = 0;

    std::span<const MonthHalf> selectedHalves() const { return {halves.data(), halfCount}; }
    // The text of the last half selected; empty for no month.
    std::string_view zodiacText() const;
};

MonthTableRow lookUpMonthTable(double month, double day);
// The month's name alone, as lookUpMonthTable finds it: for the steps that need no more.
std::string_view monthNameInTable(double month);

// The name of a month 1 to 12 ("January"); empty for any other number.
std::string_view monthNameOf(int month);

}  // namespace tidewell
