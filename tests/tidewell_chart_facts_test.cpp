// SPDX-License-Identifier: MIT
#include "tidewell/facts/chart_facts.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "tidewell/moon/moon_age.hpp"
#include "tidewell/moon/moon_model.hpp"

// The facts of a chart as a value, for dates whose facts are known from outside the program:
// weekdays and Julian Day Numbers of well-known dates, and the moon days, tilts and notes worked
// out by hand from the chart's rules.  Nothing here draws.
namespace {

using tidewell::ChartDate;
using tidewell::ChartFacts;

ChartFacts factsOn(double year, double month, double day) {
    return tidewell::chartFactsFor({year, month, day}, {}, tidewell::meanMoon());
}

struct CalendarCase {
    ChartDate date;
    std::string_view weekday;
    int dayOfYear = 0;
    int daysLeft = 0;
    std::int64_t julianDayNumber = 0;
};

// Weekdays from history books; Julian Day Numbers from the astronomical almanacs (JD 2451545.0
// is noon on 1 January 2000, the J2000 epoch; 2299161 is the first day of the Gregorian
// calendar, 15 October 1582).
const CalendarCase calendarCases[] = {
    {{2000, 1, 1}, "Saturday", 1, 365, 2451545},   {{1970, 1, 1}, "Thursday", 1, 364, 2440588},
    {{1969, 7, 20}, "Sunday", 201, 164, 2440423},  {{1957, 10, 4}, "Friday", 277, 88, 2436116},
    {{1918, 11, 11}, "Monday", 315, 50, 2421909},  {{1900, 1, 1}, "Monday", 1, 364, 2415021},
    {{1776, 7, 4}, "Thursday", 186, 180, 2369916}, {{1582, 10, 15}, "Friday", 288, 77, 2299161},
    {{2024, 2, 29}, "Thursday", 60, 306, 2460370}, {{2000, 12, 31}, "Sunday", 366, 0, 2451910},
    {{1900, 12, 31}, "Monday", 365, 0, 2415385},
};

TEST(ChartFacts, WeekdayDayOfYearAndJulianDateOfKnownDates) {
    for (const CalendarCase& c : calendarCases) {
        SCOPED_TRACE(testing::Message() << c.date.day << "." << c.date.month << "." << c.date.year);
        const ChartFacts facts = factsOn(c.date.year, c.date.month, c.date.day);
        EXPECT_EQ(facts.weekdayName, c.weekday);
        EXPECT_EQ(facts.dayOfYear, c.dayOfYear);
        EXPECT_EQ(facts.daysLeftInYear, c.daysLeft);
        EXPECT_EQ(facts.julianDate, c.julianDayNumber);
        EXPECT_EQ(facts.showsJulianDate, c.date.year >= 1900);
    }
}

TEST(ChartFacts, OrdinalSuffixLooksAtTheLastDigitOnly) {
    EXPECT_EQ(factsOn(2001, 1, 1).ordinalSuffix, "st");
    EXPECT_EQ(factsOn(2001, 1, 2).ordinalSuffix, "nd");
    EXPECT_EQ(factsOn(2001, 1, 3).ordinalSuffix, "rd");
    EXPECT_EQ(factsOn(2001, 1, 4).ordinalSuffix, "th");
    // Days 11, 12 and 13 too.
    EXPECT_EQ(factsOn(2001, 1, 11).ordinalSuffix, "st");
    EXPECT_EQ(factsOn(2001, 1, 12).ordinalSuffix, "nd");
    EXPECT_EQ(factsOn(2001, 1, 13).ordinalSuffix, "rd");
}

struct SeasonCase {
    ChartDate date;
    std::string_view monthName;
    std::string_view zodiacText;
    std::string_view seasonBegan;
    std::string_view seasonPoint;
    std::string_view dayLengthNote;
    double tiltDeg = 0;
};

// The four turning points of 2001 (a common year: days 80, 172, 265 and 356) and the days
// around them.  Tilts by hand: day 1 is 1 x 0.265 - 21.2; day 171 is 91 x 0.2575342; day 173 is
// 23.5 - 0.253; day 357 is 0.2575342 - 23.5.
const SeasonCase seasonCases[] = {
    {{2001, 1, 1},
     "January",
     "Capricorn, The Goat (OK to plant)",
     "Winter began",
     "",
     "  (Nights are longer than days)",
     -20.935},
    {{2001, 3, 21},
     "March",
     "Aires, The Ram (Don't plant)",
     "Spring began",
     "Vernal Equinox",
     "  (Day and night are equal)",
     0},
    {{2001, 6, 20},
     "June",
     "Gemini, The Twins (Don't plant)",
     "Spring began",
     "",
     "  (Days are longer than nights)",
     23.435612},
    {{2001, 6, 21},
     "June",
     "Cancer, The Crab (OK to plant)",
     "Summer began",
     "Summer Solstice",
     "  (Longest day of the year)",
     23.5},
    {{2001, 6, 22},
     "June",
     "Cancer, The Crab (OK to plant)",
     "Summer began",
     "",
     "  (Days are longer than nights)",
     23.247},
    {{2001, 9, 22},
     "September",
     "Libra, The Balance (OK to plant)",
     "Autumn began",
     "Autumnal Equinox",
     "  (Day and night are equal)",
     0},
    {{2001, 12, 22},
     "December",
     "Capricorn, The Goat (OK to plant)",
     "Winter began",
     "Winter Solstice",
     "  (Longest night of the year)",
     -23.5},
    {{2001, 12, 23},
     "December",
     "Capricorn, The Goat (OK to plant)",
     "Winter began",
     "",
     "  (Nights are longer than days)",
     -23.242466},
};

TEST(ChartFacts, ZodiacSeasonTiltAndDayLengthAroundTheTurningPoints) {
    for (const SeasonCase& c : seasonCases) {
        SCOPED_TRACE(testing::Message() << c.date.day << "." << c.date.month << "." << c.date.year);
        const ChartFacts facts = factsOn(c.date.year, c.date.month, c.date.day);
        EXPECT_EQ(facts.monthTable.monthName, c.monthName);
        EXPECT_EQ(facts.monthTable.zodiacText(), c.zodiacText);
        ASSERT_GE(facts.monthTable.selectedHalves().size(), 1u);
        EXPECT_EQ(facts.monthTable.selectedHalves().back().seasonBegan, c.seasonBegan);
        EXPECT_EQ(facts.seasonPoint, c.seasonPoint);
        EXPECT_EQ(facts.dayLengthNote, c.dayLengthNote);
        EXPECT_NEAR(facts.tiltDeg, c.tiltDeg, 1e-6);
    }
}

struct MoonCase {
    ChartDate date;
    double moonDay = 0;
    int daysToFullMoon = 0;
    std::string_view phaseMessage;
    bool eclipse = false;
};

// Moon days worked out by hand: the days since 25 July 1995 (moon day 29.5306, the largest),
// less whole lunations of 29.5306 days, less one.  9 December 1992 is 958 days before it:
// 958 = 32 x 29.5306 + 13.0208, so the moon day is 29.5306 - 13.0208 - 1 = 15.5098.  The days to
// the full moon: below 14.7654 they count down to it; from it on, on to 29.5306 + 14.7653.
const MoonCase moonCases[] = {
    {{1992, 12, 9}, 15.509787, 28, "Waning Moon                   ", true},
    {{1993, 11, 29}, 16.142591, 28, "Waning Moon                   ", true},
    {{1992, 1, 3}, -0.653618, 15, "New Moon! Do not plant today.", false},
    {{1992, 12, 23}, -0.020813, 14, "New Moon! Do not plant today.", false},
    {{1992, 6, 30}, 1.162785, 13, "Waxing Moon                   ", false},
    {{1999, 12, 31}, 24.347622, 19, "Waning Moon                    ", false},
    {{1995, 7, 25}, 29.5306, 14, "New Moon! Do not plant today.", false},
    {{1995, 7, 26}, 0, 14, "New Moon! Do not plant today.", false},
    {{1995, 8, 8}, 13, 1, "Waxing Moon                   ", false},
    {{1995, 8, 10}, 15, 29, "Full Moon! Do not plant today.", false},
    // Exactly 28: no rule holds.
    {{1995, 8, 23}, 28, 16, "", false},
};

TEST(ChartFacts, MoonDayDaysToFullMoonAndPhaseOfWorkedDates) {
    for (const MoonCase& c : moonCases) {
        SCOPED_TRACE(testing::Message() << c.date.day << "." << c.date.month << "." << c.date.year);
        const ChartFacts facts = factsOn(c.date.year, c.date.month, c.date.day);
        EXPECT_NEAR(facts.moonDay, c.moonDay, 5e-6);
        EXPECT_EQ(facts.daysToFullMoon, c.daysToFullMoon);
        EXPECT_EQ(facts.phaseMessage, c.phaseMessage);
        EXPECT_EQ(!facts.eclipseLine.empty(), c.eclipse);
    }
}

// A model that knows one fact for every date.
class FixedMoon final : public tidewell::MoonModel {
  public:
    explicit FixedMoon(tidewell::MoonFacts facts) : facts_(facts) {}
    tidewell::MoonFacts factsOn(const ChartDate&) const override { return facts_; }
    tidewell::FullMoonStop nextFullMoonAfter(const ChartDate&) const override { return {}; }
    std::string_view name() const override { return "fixed"; }

  private:
    tidewell::MoonFacts facts_;
};

TEST(ChartFacts, MoonFactsComeFromTheModelAlone) {
    const ChartFacts facts = tidewell::chartFactsFor({1992, 12, 9}, {}, FixedMoon({14.5, 3}));
    EXPECT_EQ(facts.moonDay, 14.5);
    EXPECT_EQ(facts.daysToFullMoon, 3);
    EXPECT_EQ(facts.phaseMessage, "Full Moon! Do not plant today.");
    // The calendar facts stay those of the date.
    EXPECT_EQ(facts.weekdayName, "Wednesday");
    EXPECT_EQ(facts.julianDate, 2448966);
}

// A month that is none of 1 to 12, as a typed 2.5, has no name and no sign.
TEST(ChartFacts, MonthThatIsNoMonthFindsNoSign) {
    const ChartFacts facts = factsOn(1995, 2.5, 10);
    EXPECT_EQ(facts.monthTable.monthName, "");
    EXPECT_EQ(facts.monthTable.zodiacText(), "");
    EXPECT_TRUE(facts.monthTable.selectedHalves().empty());
}

}  // namespace
