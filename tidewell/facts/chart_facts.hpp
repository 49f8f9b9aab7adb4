// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tidewell/almanac/chart_date.hpp"
#include "tidewell/almanac/month_table.hpp"
#include "tidewell/moon/moon_model.hpp"
#include "tidewell/moon/place.hpp"

namespace tidewell {

// Everything the chart of a date says, worked out before anything is drawn.  The texts are
// the chart's own fixed texts.
struct ChartFacts {
    // The title's date: the day and the texts the date is named by.
    double day = 0;
    DateTexts dateTexts;

    // From the run's moon model.
    double moonDay = 0;
    std::optional<int> daysToFullMoon = 0;  // none past the model's last full moon
    // The last year of the model's full moons; none for a model of every year.
    std::optional<int> lastCoveredYear;
    // The row-16 line the moon day leaves visible ("Waxing Moon" and the like); empty when no
    // rule holds.
    std::string_view phaseMessage;
    // The eclipse line ("Total eclipse of the Moon!" and the like); empty on other dates.
    std::string_view eclipseLine;

    // The calendar facts.
    int weekdayNumber = 0;  // 0 for Sunday
    std::string_view weekdayName;
    int dayOfYear = 0;  // 1 for 1 January
    std::string_view ordinalSuffix;
    int daysLeftInYear = 0;
    std::string_view dayLengthNote;
    // "Vernal Equinox" and the like on the four days of the year that have one; else empty.
    std::string_view seasonPoint;
    double tiltDeg = 0;  // the Earth's tilt, -23.5 to 23.5

    // The month table: the month's name, the zodiac sign with its advice, the season lines.
    MonthTableRow monthTable;

    std::int64_t julianDate = 0;
    // Before 1900 the chart leaves the Julian Date out.
    bool showsJulianDate = false;

    // The southern hemisphere's view: the Moon's pictures mirrored, the seasons, the day and
    // night note and the equinoxes and solstices of the south.
    View view = View::north;
};

// The facts of a date, named by its texts, with the moon of a model, seen from the sky's place
// (for a model of the real seasons) and in its view.  Draws nothing and reads no clock.
ChartFacts chartFactsFor(const ChartDate& date, const DateTexts& texts, const MoonModel& moon,
                         const SkySetting& sky = {});

}  // namespace tidewell
