#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tidewell {

// Words in the moon icon buffer: room for the 25 x 21 capture with plenty to spare.
inline constexpr std::size_t moonIconWords = 801;

// A date as the user types it at the year, month and day prompts.
struct TypedDate {
    std::string year;
    std::string month;
    std::string day;
    bool operator==(const TypedDate&) const = default;
};

// Everything Tidewell keeps for a run.  The screens and routines take their inputs from here
// and leave their results here.
struct TidewellState {
    // The current date: whole numbers in normal use, but a typed 2.5 stays 2.5.
    double year = 0;
    double month = 0;
    double day = 0;
    std::string yearText;   // as typed, or the number text of year after the program changed it
    std::string monthName;  // the month answer as typed, then the month's name
    double monthLength = 0;
    float leapFlag = 0;
    // A date given on the command line, which the first date entry takes instead of asking.
    std::optional<TypedDate> presetDate;

    // Day counts and moon age, recomputed at every chart drawing.
    std::int64_t epochDayCount = 0;  // day count of 25 July 1995, set when date entry starts
    std::int64_t dayCount = 0;
    double daysSinceEpoch = 0;
    double moonDay = 0;  // -1 < moonDay <= 29.5306
    std::int16_t daysToFullMoon = 0;
    std::int64_t julianDate = 0;
    std::string julianText;

    // Almanac facts, recomputed at every chart drawing.
    std::int32_t dayOfYear = 0;
    std::string dayOfYearText;
    std::string ordinalSuffix;
    std::string dayLengthNote;
    double tilt = 0;
    double weekdayNumber = 0;
    std::string weekdayName;

    // Month table output.
    std::string zodiacText;

    // Menu and full moons.
    std::int16_t fullMoonsLeft = 0;  // list lines still to print; a run goes on while above 0
    std::string lastKey;             // the last key read, upper-cased
    std::string clockText;

    // Captured once at start-up, placed on the orbit by exclusive-or.
    std::array<std::uint16_t, moonIconWords> moonIcon{};

    // The exit sequence's box counter (single precision, as the pause rule counts it).
    float exitBoxCounter = 0;
};

}  // namespace tidewell
