// SPDX-License-Identifier: MIT
#include "tidewell/almanac/almanac.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/number_text.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/screen_reader.hpp"
#include "tidewell/facts/chart_facts.hpp"
#include "tidewell/moon/moon_age.hpp"
#include "tidewell/screens/chart_facts_drawing.hpp"

namespace {

using tidewell::dayLengthNoteFor;
using tidewell::dayOfYearFor;
using tidewell::moonDayMessageFor;
using tidewell::ordinalSuffixFor;
using tidewell::seasonPointLabelFor;
using tidewell::tiltFor;

// Each note begins with its own two blanks, because the drawn row puts it straight after the count
// of days left, as in "22 left.  (Nights". Trimming them here would break the exact comparisons
// below.
constexpr std::string_view nightsLonger = "  (Nights are longer than days)";
constexpr std::string_view daysLonger = "  (Days are longer than nights)";
constexpr std::string_view dayEqualsNight = "  (Day and night are equal)";
constexpr std::string_view longestNight = "  (Longest night of the year)";
constexpr std::string_view longestDay = "  (Longest day of the year)";

// The teens get no exception: 11, 12 and 13 expect "st", "nd" and "rd" just as 1, 2 and 3 do, and
// 111 and 112 follow suit.
TEST(Almanac, SuffixFollowsTheLastDigitAlone) {
    struct Case {
        int dayOfYear = 0;
        std::string_view suffix;
    };
    const Case cases[] = {
        {1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},   {10, "th"},  {11, "st"},
        {12, "nd"}, {13, "rd"}, {21, "st"}, {111, "st"}, {112, "nd"}, {344, "th"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayOfYear);
        EXPECT_EQ(ordinalSuffixFor(console::numberText(c.dayOfYear)), c.suffix);
    }
}

TEST(Almanac, NoteAndLabelAroundTheFixedDays) {
    struct Case {
        int dayOfYear = 0;
        std::string_view note;
        std::string_view label;
    };
    // Each fixed day (80, 172, 265, 356) stands between its two neighbours, so a limit that slips
    // by one day fails. 365, 366 and 1 check that the winter note runs on across the turn of the
    // year.
    const Case cases[] = {
        {1, nightsLonger, ""},   {79, nightsLonger, ""},  {80, dayEqualsNight, "Vernal Equinox"},
        {81, daysLonger, ""},    {171, daysLonger, ""},   {172, longestDay, "Summer Solstice"},
        {173, daysLonger, ""},   {264, daysLonger, ""},   {265, dayEqualsNight, "Autumnal Equinox"},
        {266, nightsLonger, ""}, {355, nightsLonger, ""}, {356, longestNight, "Winter Solstice"},
        {357, nightsLonger, ""}, {365, nightsLonger, ""}, {366, nightsLonger, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayOfYear);
        EXPECT_EQ(dayLengthNoteFor(c.dayOfYear), c.note);
        EXPECT_EQ(seasonPointLabelFor(c.dayOfYear), c.label);
    }
}

// The published tilts of these days, each to its last published digit.
TEST(Almanac, TiltOfThePublishedDays) {
    struct Case {
        int dayOfYear = 0;
        double tiltDeg = 0;
        double lastDigit = 0;
    };
    // A last digit of 0 makes the tolerance 0, so days 80, 172, 265 and 356 must match exactly.
    // For day 1 it is 1e-3 / 2, which accepts any tilt that rounds to -20.935.
    const Case cases[] = {
        {1, -20.935, 1e-3},      {80, 0, 0},
        {171, 23.435613, 1e-6},  {172, 23.5, 0},
        {173, 23.247, 1e-3},     {265, 0, 0},
        {356, -23.5, 0},         {357, -23.242466, 1e-6},
        {365, -21.182192, 1e-6}, {366, -20.924658, 1e-6},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(tiltFor(c.dayOfYear), c.tiltDeg, c.lastDigit / 2) << c.dayOfYear;
    }
}

TEST(Almanac, TiltStaysWithinTheAxialLimitsAllYear) {
    for (int dayOfYear = 1; dayOfYear <= 366; ++dayOfYear) {
        SCOPED_TRACE(dayOfYear);
        // The limit itself is allowed, since days 172 and 356 reach 23.5 and -23.5 exactly.
        EXPECT_LE(std::abs(tiltFor(dayOfYear)), 23.5);
    }
}

// Whole dates are swept day by day against the standard calendar by tidewell_calendar_sweep_test;
// here the parts that date entry may take with a fraction.
TEST(Almanac, DayOfYearRoundsFractionalDatePartsHalfToEven) {
    struct Case {
        double year = 0;
        double month = 0;
        double day = 0;
        int dayOfYear = 0;
    };
    // Day 2.5 becomes 2, giving 31 + 2 = 33, where rounding half up would give 34. Day 3.5 becomes
    // 4, giving 35, where cutting off the fraction would give 34. Year 1992.5 becomes the leap
    // year 1992, so 1 March is 31 + 29 + 1 = 61; 1993 would give 60.
    const Case cases[] = {
        {1992, 2, 2.5, 33},
        {1992, 2, 3.5, 35},
        {1992.5, 3, 1, 61},
        {1993.5, 3, 1, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
        EXPECT_EQ(dayOfYearFor(c.year, c.month, c.day), c.dayOfYear);
    }
}

TEST(Almanac, MoonDayMessagesAtTheirLimits) {
    constexpr std::string_view newMoon = "New Moon! Do not plant today.";
    constexpr std::string_view waxing = "Waxing Moon                   ";
    constexpr std::string_view waning = "Waning Moon                   ";
    // One blank longer than the other waning text. The panel tests trim trailing blanks, so this
    // exact comparison is where the padding is checked.
    constexpr std::string_view lateWaning = "Waning Moon                    ";
    constexpr std::string_view fullMoon = "Full Moon! Do not plant today.";
    constexpr std::string_view nothing = "";
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The nearest double on either side of a limit, so that the cases show to which side the limit
    // itself belongs.
    const auto below = [](double limit) { return std::nextafter(limit, -inf); };
    const auto above = [](double limit) { return std::nextafter(limit, inf); };
    // The limits as the single-precision constants store them.
    const double waxingSplit = 7.38264f;
    // The f suffix matters: 14.2f widens to about 14.1999998. With a plain 14.2 the fullFrom case
    // would lie just above the limit and no longer give the waxing text.
    const double fullFrom = 14.2f;
    const double fullTo = 15.3f;
    const double waningSplit = 22.14796f;

    struct Case {
        double moonDay = 0;
        std::string_view text;
    };
    // Three limits belong to neither side and give the empty text: both splits and 28. The full
    // moon's own limits go to its neighbours instead, the lower one to waxing and the upper one to
    // waning.
    const Case cases[] = {
        {-0.99, newMoon},
        {0, newMoon},
        {1, newMoon},
        {above(1), waxing},
        {below(2), waxing},
        {2, waxing},
        {below(waxingSplit), waxing},
        {waxingSplit, nothing},
        {above(waxingSplit), waxing},
        {fullFrom, waxing},
        {above(fullFrom), fullMoon},
        {15.509787, waning},
        {below(fullTo), fullMoon},
        {fullTo, waning},
        {below(waningSplit), waning},
        {waningSplit, nothing},
        {above(waningSplit), lateWaning},
        {below(28), lateWaning},
        {28, nothing},
        {above(28), newMoon},
        {29.53059959411621, newMoon},
    };
    for (const Case& c : cases) {
        // Seventeen digits tell neighbouring doubles apart; the default precision would print a
        // limit and its neighbours alike.
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.moonDay);
        EXPECT_EQ(moonDayMessageFor(c.moonDay), c.text);
    }
}

// Each refused date differs from an eclipse date in one part alone, the year, the day or the
// month, so all three have to be compared.
TEST(Almanac, EclipseOnTwoDatesOnly) {
    EXPECT_TRUE(tidewell::isEclipseDate(1992, 12, 9));
    EXPECT_TRUE(tidewell::isEclipseDate(1993, 11, 29));
    EXPECT_FALSE(tidewell::isEclipseDate(1892, 12, 9));
    EXPECT_FALSE(tidewell::isEclipseDate(1992, 12, 10));
    EXPECT_FALSE(tidewell::isEclipseDate(1993, 12, 29));
    EXPECT_FALSE(tidewell::isEclipseDate(1992, 11, 9));
}

// A console over a headless host, with the current date set as date entry leaves it.
struct PanelFixture : testing::Test {
    hosts::HeadlessHost host;
    // Built on the host, which must therefore be declared before it.
    console::Console console{host};
    tidewell::ChartFacts facts;

    // Replaces all the facts, including any set by hand, but draws nothing; a test calls the
    // drawing function afterwards.
    void setDate(double year, double month, double day) {
        facts = tidewell::chartFactsFor({year, month, day}, {}, tidewell::meanMoon());
    }
    // Leading blanks stay, so the expected rows begin with the blank of column 1.
    std::string row(int number) { return testkit::readRowTrimmed(console.activePage(), number); }
};

// In the leap year 1992, 9 December is day 335 + 9 = 344, which leaves 366 - 344 = 22 days.
TEST_F(PanelFixture, CalendarFactsOf9December1992) {
    setDate(1992, 12, 9);
    console.setColour(14);
    tidewell::drawCalendarFacts(facts, console);
    EXPECT_EQ(facts.dayOfYear, 344);
    EXPECT_EQ(facts.ordinalSuffix, "th");
    EXPECT_EQ(facts.dayLengthNote, nightsLonger);
    EXPECT_NEAR(facts.tiltDeg, -20.345202, 1e-6);
    EXPECT_EQ(facts.weekdayNumber, 3);
    EXPECT_EQ(facts.weekdayName, "Wednesday");
    EXPECT_EQ(row(14), " 344th day, 22 left.  (Nights are longer than days)   -20.3 degrees tilt");
    EXPECT_EQ(row(15), "");
    // Column 2 holds the first digit; the blank in column 1 would read as colour 0.
    EXPECT_EQ(testkit::cellColour(console.activePage(), 14, 2), 14);
}

// 1900 is divisible by 100 but not by 400, so it has 365 days; counted as a leap year, its last
// day would be the 366th.
TEST_F(PanelFixture, LastDayOf1900LeavesNoDays) {
    setDate(1900, 12, 31);
    tidewell::drawCalendarFacts(facts, console);
    EXPECT_EQ(row(14), " 365th day, 0 left.  (Nights are longer than days)    -21.2 degrees tilt");
    EXPECT_EQ(facts.weekdayName, "Monday");
}

TEST_F(PanelFixture, SolsticeLabelAndSingleDigitDay) {
    // The solstice is tied to the day number, not the date: in a leap year day 172 is 152 + 20, so
    // 20 June.
    setDate(2000, 6, 20);
    tidewell::drawCalendarFacts(facts, console);
    EXPECT_EQ(facts.dayOfYear, 172);
    // Skips 27 characters, so the label must start in column 28.
    EXPECT_EQ(row(15).substr(27), "Summer Solstice");
    // The tilt's number keeps its place whatever the length of the text before it: the minus sign
    // stands in column 55, which stays blank for a positive tilt.
    EXPECT_EQ(row(14), " 172nd day, 194 left.  (Longest day of the year)       23.5 degrees tilt");

    setDate(2001, 1, 1);
    // Without this the solstice label of the first date would still stand in row 15.
    console.clearScreen();
    tidewell::drawCalendarFacts(facts, console);
    EXPECT_EQ(row(14), " 1st day, 364 left.  (Nights are longer than days)    -20.9 degrees tilt");
    EXPECT_EQ(facts.weekdayName, "Monday");
}

TEST_F(PanelFixture, WaxingLineCoversTheNewMoonWarning) {
    facts.moonDay = 1.5;
    // No date is set here, so the message has to be filled in by hand to agree with the moon day.
    facts.phaseMessage = moonDayMessageFor(facts.moonDay);
    tidewell::drawMoonDayMessages(facts, console);
    EXPECT_EQ(row(16), " Waxing Moon");
    EXPECT_EQ(row(23), "");
}

TEST_F(PanelFixture, EclipseLinesWithTheWaningLine) {
    struct Case {
        double year = 0;
        double month = 0;
        double day = 0;
    };
    for (const Case& c : {Case{1992, 12, 9}, Case{1993, 11, 29}}) {
        SCOPED_TRACE(c.year);
        // Takes away the first date's lines, so that the second pass cannot succeed on what the
        // first one drew.
        console.clearScreen();
        setDate(c.year, c.month, c.day);
        console.setColour(11);
        tidewell::drawMoonDayMessages(facts, console);
        EXPECT_EQ(row(16), " Waning Moon");
        EXPECT_EQ(testkit::readRowTrimmed(console.activePage(), 23, 45),
                  "Total eclipse of the Moon!");
        // 44 columns before the text and its 26 characters: it ends in column 70 with nothing
        // after it.
        EXPECT_EQ(row(23).size(), 44u + 26u);
        EXPECT_EQ(testkit::cellColour(console.activePage(), 23, 45), 11);
    }
}

}  // namespace
