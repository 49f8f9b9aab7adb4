// SPDX-License-Identifier: MIT
#include "tidewell/facts/chart_facts.hpp"

#include "console/number_text.hpp"
#include "tidewell/almanac/almanac.hpp"
#include "tidewell/facts/real_seasons.hpp"
#include "tidewell/moon/moon_age.hpp"

namespace tidewell {

namespace {

// The real seasons in place of the almanac's, for both halves of the month table.
void takeRealSeasons(ChartFacts& facts, const ChartDate& date, const SkySetting& sky) {
    // The day's real seasons are looked up once and written to both halves, so whichever halves
    // the chart selects name the same season and date. seasonPoint is assigned even when the real
    // seasons give none, which clears an almanac label from a day that is no real equinox or
    // solstice.
    const SeasonFacts seasons = realSeasonFactsOn(dayCountOf(date), sky);
    facts.seasonPoint = seasons.seasonPoint;
    facts.dayLengthNote = seasons.dayLengthNote;
    for (MonthHalf& half : facts.monthTable.halves) {
        half.seasonBegan = seasons.seasonBegan;
        half.seasonDate = seasons.seasonDate;
    }
}

// Swaps texts already in the facts for their southern counterparts, so the almanac's values must
// be filled in first. seasonDate is left alone: the day that opens a season in the north opens the
// opposite one in the south.
void takeSouthernSeasons(ChartFacts& facts) {
    facts.dayLengthNote = southernCounterpartOf(facts.dayLengthNote);
    facts.seasonPoint = southernCounterpartOf(facts.seasonPoint);
    for (MonthHalf& half : facts.monthTable.halves) {
        half.seasonBegan = southernCounterpartOf(half.seasonBegan);
    }
}

}  // namespace

ChartFacts chartFactsFor(const ChartDate& date, const DateTexts& texts, const MoonModel& moon,
                         const SkySetting& sky) {
    ChartFacts facts;
    facts.day = date.day;
    facts.dateTexts = texts;
    const MoonFacts moonFacts = moon.factsOn(date);
    facts.moonDay = moonFacts.moonDay;
    facts.daysToFullMoon = moonFacts.daysToFullMoon;
    if (const std::optional<CoveredYears> covered = moon.coveredYears()) {
        facts.lastCoveredYear = covered->last;
    }
    // Reads facts.moonDay, so the moon's facts have to be copied in before this.
    facts.phaseMessage = moon.phaseMessageOn(date, facts.moonDay);
    facts.eclipseLine = moon.eclipseLineOn(date);

    facts.weekdayNumber = weekdayNumberFor(date.year, date.month, date.day);
    facts.weekdayName = weekdayNameFor(facts.weekdayNumber);
    facts.dayOfYear = dayOfYearFor(date.year, date.month, date.day);
    facts.ordinalSuffix = ordinalSuffixFor(console::numberText(facts.dayOfYear));
    // Day 344 leaves 366 - 344 = 22 days in a leap year and 21 in a common one; 31 December leaves
    // 0.
    facts.daysLeftInYear = (isLeapYear(date.year) ? 366 : 365) - facts.dayOfYear;
    facts.dayLengthNote = dayLengthNoteFor(facts.dayOfYear);
    facts.seasonPoint = seasonPointLabelFor(facts.dayOfYear);
    facts.tiltDeg = tiltFor(facts.dayOfYear);

    facts.monthTable = lookUpMonthTable(date.month, date.day);

    facts.julianDate = julianDateOf(date.year, date.month, date.day);
    // The serial is the Julian Day Number for every year; the chart shows it from 1900 on only.
    facts.showsJulianDate = date.year > 1899;
    facts.view = sky.view;
    // Runs last because both branches overwrite almanac values set above. The southern swap is
    // only for the almanac's seasons: realSeasonFactsOn already allows for the view, and a second
    // swap would turn its texts back to the north's.
    if (moon.hasRealSeasons() && moon.coversYear(date.year)) {
        takeRealSeasons(facts, date, sky);
    } else if (sky.view == View::south) {
        takeSouthernSeasons(facts);
    }
    return facts;
}

}  // namespace tidewell
