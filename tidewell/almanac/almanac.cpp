// SPDX-License-Identifier: MIT
#include "tidewell/almanac/almanac.hpp"

#include <array>
#include <limits>
#include <utility>

#include "calendar/day_serial.hpp"
#include "tidewell/almanac/chart_date.hpp"

namespace tidewell {
namespace {

// A run of days of the year, both ends included.
struct DayRange {
    int first = 0;
    int last = 0;

    constexpr bool contains(int dayOfYear) const { return dayOfYear >= first && dayOfYear <= last; }
};

constexpr int anyDayAfter = std::numeric_limits<int>::max();
constexpr int anyDayBefore = std::numeric_limits<int>::min();

// The rules of each list below are tried in order and a later one that holds replaces the
// value of an earlier one; the fixed days 80, 172, 265 and 356 come last so that they win.

struct DayLengthRule {
    DayRange days;
    std::string_view note;
};

constexpr std::string_view nightsLonger = nightsLongerNote;
constexpr std::string_view daysLonger = daysLongerNote;
constexpr std::string_view dayEqualsNight = dayEqualsNightNote;

constexpr std::array<DayLengthRule, 9> dayLengthRules = {{
    {{266, 355}, nightsLonger},
    {{357, anyDayAfter}, nightsLonger},
    {{anyDayBefore, 79}, nightsLonger},
    {{173, 264}, daysLonger},
    {{81, 171}, daysLonger},
    {{80, 80}, dayEqualsNight},
    {{265, 265}, dayEqualsNight},
    {{356, 356}, longestNightNote},
    {{172, 172}, longestDayNote},
}};

struct SeasonPoint {
    int dayOfYear = 0;
    std::string_view label;
};

constexpr std::array<SeasonPoint, 4> seasonPoints = {{
    {80, seasonPointLabels[0]},
    {265, seasonPointLabels[2]},
    {356, seasonPointLabels[3]},
    {172, seasonPointLabels[1]},
}};

// tilt = offsetDeg + (dayOfYear - originDay) * slopeDegPerDay over its days.  The slopes and
// offsets are single-precision values in double arithmetic.  That decides the tilts that fall on
// a half: days 10, 50 and 70 lie just past it and show -18.6, -8.0 and -2.7 degrees.
struct TiltRule {
    DayRange days;
    int originDay = 0;
    double slopeDegPerDay = 0;
    double offsetDeg = 0;
};

constexpr double quarterYearSlope = 0.2575342f;

constexpr std::array<TiltRule, 9> tiltRules = {{
    {{356, anyDayAfter}, 356, quarterYearSlope, -23.5},
    {{1, 79}, 0, 0.265f, -21.2f},
    {{80, 171}, 80, quarterYearSlope, 0},
    {{172, 264}, 172, -0.253f, 23.5},
    {{265, 355}, 265, -quarterYearSlope, 0},
    {{356, 356}, 0, 0, -23.5},
    {{80, 80}, 0, 0, 0},
    {{265, 265}, 0, 0, 0},
    {{172, 172}, 0, 0, 23.5},
}};

constexpr double maxTiltDeg = 23.5;

constexpr std::array<std::string_view, 7> weekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

// A moon-day rule holds strictly between its two limits.
struct MoonDayRule {
    double above = 0;
    double below = 0;
    std::string_view text;

    constexpr bool holdsFor(double moonDay) const { return moonDay > above && moonDay < below; }
};

constexpr double noLimit = std::numeric_limits<double>::infinity();

constexpr std::string_view newMoonWarning = "New Moon! Do not plant today.";
constexpr std::string_view fullMoonWarning = "Full Moon! Do not plant today.";
// The waxing and waning lines are padded with blanks so that they cover the warnings.
constexpr std::string_view waxingLine = "Waxing Moon                   ";
constexpr std::string_view waningLine = "Waning Moon                   ";
constexpr std::string_view lateWaningLine = "Waning Moon                    ";

// The limits are the single-precision values of their decimals, like every decimal constant of
// the chart.  No date gives a moon day between a decimal and its stored value, so the precision
// moves no message from one date to another.
constexpr std::array<MoonDayRule, 7> moonDayRules = {{
    {-noLimit, 2, newMoonWarning},
    {28, noLimit, newMoonWarning},
    {1, 7.38264f, waxingLine},
    {7.38264f, 14.2645f, waxingLine},
    {15.2643f, 22.14796f, waningLine},
    {22.14796f, 28, lateWaningLine},
    {14.2f, 15.3f, fullMoonWarning},
}};

struct EclipseDate {
    double year = 0;
    double month = 0;
    double day = 0;
};

constexpr std::array<EclipseDate, 2> eclipseDates = {{{1992, 12, 9}, {1993, 11, 29}}};

}  // namespace

int dayOfYearFor(double year, double month, double day) {
    return static_cast<int>(
        calendar::daySerialDifference(dayCountOf(year, month, day), dayCountOf(year, 1, 0)));
}

std::string_view ordinalSuffixFor(std::string_view dayOfYearText) {
    if (dayOfYearText.empty()) {
        return "th";
    }
    switch (dayOfYearText.back()) {
        case '1':
            return "st";
        case '2':
            return "nd";
        case '3':
            return "rd";
        default:
            return "th";
    }
}

std::string_view dayLengthNoteFor(int dayOfYear) {
    std::string_view note;
    for (const DayLengthRule& rule : dayLengthRules) {
        if (rule.days.contains(dayOfYear)) {
            note = rule.note;
        }
    }
    return note;
}

std::string_view seasonPointLabelFor(int dayOfYear) {
    for (const SeasonPoint& point : seasonPoints) {
        if (point.dayOfYear == dayOfYear) {
            return point.label;
        }
    }
    return {};
}

double tiltFor(int dayOfYear) {
    double tilt = 0;
    for (const TiltRule& rule : tiltRules) {
        if (rule.days.contains(dayOfYear)) {
            tilt = rule.offsetDeg + (dayOfYear - rule.originDay) * rule.slopeDegPerDay;
        }
    }
    if (tilt > maxTiltDeg) {
        tilt = maxTiltDeg;
    }
    if (tilt < -maxTiltDeg) {
        tilt = -maxTiltDeg;
    }
    return tilt;
}

int weekdayNumberFor(double year, double month, double day) {
    return calendar::weekdayOfSerial(dayCountOf(year, month, day));
}

std::string_view weekdayNameFor(int weekdayNumber) {
    return weekdayNames.at(weekdayNumber);
}

std::string_view moonDayMessageFor(double moonDay) {
    std::string_view text;
    for (const MoonDayRule& rule : moonDayRules) {
        if (rule.holdsFor(moonDay)) {
            text = rule.text;
        }
    }
    return text;
}

std::string_view southernCounterpartOf(std::string_view northern) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> opposites = {{
        {nightsLonger, daysLonger},
        {longestNightNote, longestDayNote},
        {seasonPointLabels[0], seasonPointLabels[2]},
        {seasonPointLabels[3], seasonPointLabels[1]},
        {"Winter began", "Summer began"},
        {"Spring began", "Autumn began"},
    }};
    for (const auto& [one, other] : opposites) {
        if (northern == one) {
            return other;
        }
        if (northern == other) {
            return one;
        }
    }
    return northern;
}

std::string_view phaseLineFor(PhaseDay day, double moonDay) {
    switch (day) {
        case PhaseDay::fullMoon:
            return fullMoonWarning;
        case PhaseDay::newMoon:
            return newMoonWarning;
        case PhaseDay::between:
            break;
    }
    constexpr double halfMonth = 14.7653f;
    if (moonDay < halfMonth) {
        return waxingLine;
    }
    return moonDay < 22.14796f ? waningLine : lateWaningLine;
}

bool isEclipseDate(double year, double month, double day) {
    for (const EclipseDate& date : eclipseDates) {
        if (year == date.year && month == date.month && day == date.day) {
            return true;
        }
    }
    return false;
}

}  // namespace tidewell
