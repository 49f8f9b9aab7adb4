// SPDX-License-Identifier: MIT
// The sky page: S from the true Moon's chart opens it for the chart's date at the place, any
// key goes back to the chart; the mean month has no S; --png --sky draws the same page.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/palette.hpp"
#include "testkit/golden.hpp"
#include "testkit/screen_reader.hpp"
#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/moon/moon_age.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell/screens/chart_picture.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_harness.hpp"
#include "tidewell_menu_scenarios.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using tidewell::Screen;
using tidewell_test::CivilDate;
using tidewell_test::runFrom;
using tidewell_test::TidewellRun;
using tidewell_test::zoneNamed;

constexpr CivilDate eclipseDay{2026, 3, 3};

// The true Moon in UTC, the zone of the tests of a place set on the page.
const tidewell::TrueMoon& utcMoon() {
    static const tidewell::TrueMoon model;
    return model;
}

// The true Moon in Sydney's local time, which these tests follow.
const tidewell::TrueMoon& sydneyMoon() {
    static const tidewell::TrueMoon model(zoneNamed("Australia/Sydney"));
    return model;
}

tidewell::SkySetting sydneySky() {
    return {tidewell::placeOfZone("Australia/Sydney"), tidewell::View::south,
            tidewell::Weekday::monday, zoneNamed("Australia/Sydney")};
}

std::unique_ptr<TidewellRun> sydneyRun() {
    auto run = std::make_unique<TidewellRun>();
    run->state.moon = sydneyMoon();
    run->state.sky = sydneySky();
    return run;
}

TEST(SkyPage, OpensWithSAndAnyKeyReturnsToTheChart) {
    auto run = sydneyRun();
    runFrom(*run, eclipseDay, "S");
    EXPECT_EQ(testkit::readRowTrimmed(run->console.activePage(), 1, 2, 40),
              "THE SKY > 3 March 2026  (southern view)");
    // Where on the horizon, as PyEphem has it: azimuth 81.19 degrees at moonrise.
    EXPECT_EQ(testkit::readRowTrimmed(run->console.activePage(), 3, 2, 40),
              "Moonrise: 19:21 AEDT, E (81 degrees)");
    auto back = sydneyRun();
    runFrom(*back, eclipseDay, "Sx");
    EXPECT_EQ(back->nextScreen, Screen::menu);
    EXPECT_EQ(testkit::readRowTrimmed(back->console.activePage(), 23, 45, 70),
              "Total eclipse of the Moon!");
}

// The row of a page that holds a text, and the text's column; 0 for none.
std::pair<int, std::size_t> findOnPage(const console::Page& page, const std::string& text) {
    for (int row = 1; row <= 25; ++row) {
        const std::size_t at = testkit::readRow(page, row).find(text);
        if (at != std::string::npos) {
            return {row, at + 1};
        }
    }
    return {0, 0};
}

// The perigee and the apogee go at the right ends of the rows of the day's and the night's
// lengths, with a place and without one.
TEST(SkyPage, NamesTheNextPerigeeAndApogeeAtTheRightEndsOfTwoRows) {
    auto run = sydneyRun();
    runFrom(*run, eclipseDay, "S");
    const console::Page& page = run->console.activePage();
    const std::string perigee = "Next perigee: 2026-03-22 22:43 AEDT, 366858 km";
    const std::string apogee = "Next apogee: 2026-03-11 00:41 AEDT, 404386 km";
    const auto [perigeeRow, perigeeCol] = findOnPage(page, perigee);
    const auto [apogeeRow, apogeeCol] = findOnPage(page, apogee);
    EXPECT_EQ(perigeeCol + perigee.size(), 80u);
    EXPECT_EQ(apogeeCol + apogee.size(), 80u);
    EXPECT_EQ(findOnPage(page, "Day: ").first, perigeeRow);
    EXPECT_EQ(findOnPage(page, "Night: ").first, apogeeRow);
    auto nowhere = std::make_unique<TidewellRun>();
    nowhere->state.moon = utcMoon();
    runFrom(*nowhere, eclipseDay, "S");
    EXPECT_NE(findOnPage(nowhere->console.activePage(), "Next perigee: 2026-03-22 11:43 UTC").first,
              0);
}

TEST(SkyPage, TheMeanMonthHasNone) {
    auto run = std::make_unique<TidewellRun>();
    runFrom(*run, eclipseDay, "S");
    EXPECT_EQ(run->nextScreen, Screen::dateEntry);
}

TEST(SkyPage, MatchesItsGoldenImage) {
    const std::int64_t day = tidewell::dayCountOf(2026, 3, 3);
    // At the greatest eclipse, 22:34 AEDT (11:34 UT).
    const double greatest = 1772537640;
    const auto shown = tidewell::skyPicture(day, {2026, 3, 3, 22, 34, 0, 0}, sydneySky(), greatest);
    testkit::expectMatchesGolden(shown->page, shown->palette, "sky_page_sydney_2026_3_3");
}

// S on the chart shows the disk at local noon of the chart's date; the web page's test holds
// its page against the same image.
TEST(SkyPage, FromTheChartMatchesItsGoldenImage) {
    auto run = sydneyRun();
    runFrom(*run, eclipseDay, "S");
    testkit::expectMatchesGolden(run->console.activePage(), run->console.palette(),
                                 "sky_page_from_chart_sydney_2026_3_3");
}

// The view turns only the chart's pictures and seasons: at a place the sky page is as the place
// sees it, the disk the same under --view north as under the south's own view.
TEST(SkyPage, TheViewLeavesAPlacesPageAsThePlaceSeesIt) {
    const std::int64_t day = tidewell::dayCountOf(2026, 3, 10);
    const double morning = 1773090000;  // 10 March 2026, 08:00 AEDT: the Moon in its last quarter
    const tidewell::ObserverPlace sydney = *tidewell::placeOfZone("Australia/Sydney");
    const auto south = tidewell::skyPicture(
        day, {2026, 3, 10, 8, 0, 0, 0},
        {sydney, tidewell::View::south, tidewell::Weekday::monday, zoneNamed("Australia/Sydney")},
        morning);
    const auto north = tidewell::skyPicture(
        day, {2026, 3, 10, 8, 0, 0, 0},
        {sydney, tidewell::View::north, tidewell::Weekday::monday, zoneNamed("Australia/Sydney")},
        morning);
    EXPECT_EQ(north->page.pixels, south->page.pixels);
}

// On the days the clocks change the plot's hours are the clock's, where they fall, and the
// change is marked where it was made: in London on 28 March 2027 the clocks went from 01:00 to
// 02:00, at 01:00 UT; in Santiago on 5 September 2027 from 24:00 to 01:00, as the day began.
TEST(SkyPage, TheHoursOfThePlotAreTheClocks) {
    struct Case {
        const char* zone = "";
        CivilDate date;
        std::vector<std::pair<double, std::string>> marks;  // hours after midnight UT
    };
    const Case cases[] = {
        {"Europe/London",
         {2027, 3, 28},
         {{0, "0h"}, {5, "6h"}, {11, "12h"}, {17, "18h"}, {23, "24h"}, {1, "1>2h"}}},
        {"Europe/London",
         {2027, 3, 27},
         {{0, "0h"}, {6, "6h"}, {12, "12h"}, {18, "18h"}, {24, "24h"}}},
        {"America/Santiago",
         {2027, 9, 5},
         {{9, "6h"}, {15, "12h"}, {21, "18h"}, {27, "24h"}, {4, "0>1h"}}},
    };
    for (const Case& c : cases) {
        const std::int64_t day = tidewell::dayCountOf(c.date.year, c.date.month, c.date.day);
        const tidewell::SkyFacts facts =
            tidewell::skyFactsFor(zoneNamed(c.zone), tidewell::placeOfZone(c.zone), day);
        std::vector<std::pair<double, std::string>> marks;
        for (const tidewell::ClockMark& mark : facts.clockMarks) {
            const double midnightUt = 86400.0 * static_cast<double>(day - 2440588);
            marks.emplace_back((mark.unixSeconds - midnightUt) / 3600, mark.label);
        }
        EXPECT_EQ(marks, c.marks) << c.zone;
    }
}

// Scoresbysund on 30 July 2027 has two nights, 00:12 to 00:58 and from 23:51, of civil twilight
// only: the plot shades both and leaves the day between them unshaded.
TEST(SkyPage, ShadesEveryNightOfTheDay) {
    const std::int64_t day = tidewell::dayCountOf(2027, 7, 30);
    const tidewell::ObserverPlace place = *tidewell::placeOfZone("America/Scoresbysund");
    const auto shown =
        tidewell::skyPicture(day, {2027, 7, 30, 12, 0, 0, 0},
                             {place, tidewell::View::north, tidewell::Weekday::monday,
                              zoneNamed("America/Scoresbysund")},
                             std::nullopt);
    // The plot's columns 160 to 632 are the day's 24 hours; a row near its bottom, far below
    // the Moon's curve.
    // A twilight shades some of the pixels of a column, the night all of them.
    const auto shadedAt = [&](double hours) {
        const int xPx = static_cast<int>(160 + hours / 24 * (632 - 160));
        for (const int x : {xPx - 1, xPx, xPx + 1}) {
            for (const int y : {320, 321}) {
                if (shown->page.at(x, y) == console::colour::blue) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_FALSE(shadedAt(0.1));
    EXPECT_TRUE(shadedAt(0.5));
    EXPECT_FALSE(shadedAt(1.2));
    EXPECT_FALSE(shadedAt(12));
    EXPECT_FALSE(shadedAt(23.7));
    EXPECT_TRUE(shadedAt(23.95));
}

// A run of the true Moon in UTC, which has no place, whose sky page keeps the places set on
// it as the window's does, noting each here, or failing to with `why` when one is given.
struct KeptPlaces {
    std::vector<astronomy::Place> kept;
    std::optional<std::string> why;
};

std::unique_ptr<TidewellRun> keepingRun(KeptPlaces& places) {
    auto run = std::make_unique<TidewellRun>();
    run->state.moon = utcMoon();
    run->state.sky.keepPlace = [&places](const astronomy::Place& where) {
        places.kept.push_back(where);
        return places.why;
    };
    return run;
}

std::string rowOf(TidewellRun& run, int row) {
    return testkit::readRowTrimmed(run.console.activePage(), row);
}

TEST(SkyPagePlace, WithoutAPlaceThePageNamesTheKeyThatSetsOne) {
    KeptPlaces places;
    auto run = keepingRun(places);
    runFrom(*run, eclipseDay, "S");
    EXPECT_EQ(testkit::readRow(run->console.activePage(), 1, 63, 80), "L = Set the place ");
    EXPECT_EQ(rowOf(*run, 2), " Place: no place: press L to set one");
    EXPECT_EQ(rowOf(*run, 3), " Moonrise: no place: press L to set one");
    EXPECT_EQ(rowOf(*run, 25), "Other keys return");
}

TEST(SkyPagePlace, LAsksUntilAPlaceIsGivenAndKeepsIt) {
    struct Case {
        std::string answers;
        std::string placeRow;
        tidewell::View view;
    };
    const Case cases[] = {
        {"33.87S,151.21E\n", " Place: 33.87S, 151.21E (your saved place)", tidewell::View::south},
        {"  buenos aires \n", " Place: Buenos Aires, 34.60S, 58.45W (your saved place)",
         tidewell::View::south},
        {"Narnia\n91,0\nSYDNEY\n", " Place: Sydney, 33.87S, 151.22E (your saved place)",
         tidewell::View::south},
        {"52.52N,13.40E\n", " Place: 52.52N, 13.40E (your saved place)", tidewell::View::north},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.answers);
        KeptPlaces places;
        auto run = keepingRun(places);
        runFrom(*run, eclipseDay, "SL" + given.answers);
        EXPECT_EQ(run->nextScreen, Screen::skyPage);
        ASSERT_EQ(places.kept.size(), 1u);
        ASSERT_TRUE(run->state.sky.place);
        EXPECT_EQ(run->state.sky.place->where.latitudeDeg, places.kept[0].latitudeDeg);
        EXPECT_EQ(run->state.sky.place->where.longitudeDeg, places.kept[0].longitudeDeg);
        EXPECT_EQ(run->state.sky.view, given.view);
        EXPECT_EQ(rowOf(*run, 2), given.placeRow);
        EXPECT_NE(rowOf(*run, 3).find("Moonrise: "), std::string::npos);
    }
}

TEST(SkyPagePlace, ARefusedAnswerIsSaidAboveTheQuestionAskedAgain) {
    KeptPlaces places;
    auto run = keepingRun(places);
    runFrom(*run, eclipseDay, "SLNarnia\n");
    EXPECT_EQ(rowOf(*run, 3), "  YOUR PLACE");
    EXPECT_EQ(rowOf(*run, 10), "  no city of the zone table is called \"Narnia\"");
    EXPECT_EQ(rowOf(*run, 13), "  Place?");
    run = keepingRun(places);
    runFrom(*run, eclipseDay, "SL1,2,3\n");
    EXPECT_EQ(rowOf(*run, 10), "  a place is LAT,LON in degrees, north and east positive, such as");
    EXPECT_EQ(rowOf(*run, 11), "  -33.87,151.21 or 33.87S,151.21E");
    EXPECT_TRUE(places.kept.empty());
}

TEST(SkyPagePlace, EnterAloneLeavesThePlaceAsItIs) {
    KeptPlaces places;
    auto run = keepingRun(places);
    runFrom(*run, eclipseDay, "SL   \n");
    EXPECT_EQ(run->nextScreen, Screen::skyPage);
    EXPECT_TRUE(places.kept.empty());
    EXPECT_FALSE(run->state.sky.place);
    EXPECT_EQ(rowOf(*run, 2), " Place: no place: press L to set one");
}

TEST(SkyPagePlace, APlaceThatCannotBeKeptIsUsedAndTheScreenSaysWhy) {
    KeptPlaces places{{}, "No space left on device"};
    auto run = keepingRun(places);
    runFrom(*run, eclipseDay, "SL0,0\n");
    EXPECT_EQ(rowOf(*run, 15), "  Not kept for the next start: No space left on device");
    EXPECT_EQ(rowOf(*run, 18), "  Any key goes on");
    run = keepingRun(places);
    runFrom(*run, eclipseDay, "SL0,0\nx");
    EXPECT_EQ(rowOf(*run, 2), " Place: 0.00N, 0.00E (your saved place)");
}

// Where no place can be kept (a web page), the page names no key and L returns as any key does.
TEST(SkyPagePlace, WithoutKeepingLIsAnyKey) {
    auto run = std::make_unique<TidewellRun>();
    run->state.moon = utcMoon();
    runFrom(*run, eclipseDay, "S");
    EXPECT_EQ(rowOf(*run, 1), " THE SKY > 3 March 2026");
    EXPECT_EQ(rowOf(*run, 2), " Place: no place: give --place");
    EXPECT_EQ(rowOf(*run, 25), "Any key returns");
    run = std::make_unique<TidewellRun>();
    run->state.moon = utcMoon();
    runFrom(*run, eclipseDay, "SL");
    EXPECT_EQ(run->nextScreen, Screen::menu);
}

// The plot in Sydney on the day of the total eclipse, its disk at 22:34 AEDT.
std::unique_ptr<hosts::ShownPicture> sydneyAtTheGreatestEclipse() {
    const std::int64_t day = tidewell::dayCountOf(2026, 3, 3);
    return tidewell::skyPicture(day, {2026, 3, 3, 22, 34, 0, 0}, sydneySky(), 1772537640);
}

int plotXOfHours(double hours) {
    return static_cast<int>(160 + hours / 24 * (632 - 160));
}

// The plot's rows 245 (+90 degrees) to 329 (-90).
int plotYOfAltitude(double altitudeDeg) {
    return static_cast<int>(std::lround(245 + (90 - altitudeDeg) / 180 * 84));
}

// The part of a column's pixels in the night's blue, over the plot's height.
double blueInColumn(const console::Page& page, int xPx) {
    int blue = 0;
    for (int yPx = 250; yPx <= 325; ++yPx) {
        blue += page.at(xPx, yPx) == console::colour::blue;
    }
    return blue / 76.0;
}

// Sydney on 3 March 2026 (PyEphem): sunset 19:29, civil dusk 19:53, nautical 20:23, astronomical
// 20:54 AEDT: the plot shades day, the three twilights and night ever more thickly.
TEST(SkyPage, ShadesTheTwilightsByTheSunsDepth) {
    const auto shown = sydneyAtTheGreatestEclipse();
    const console::Page& page = shown->page;
    const auto blueAt = [&](double hours) {
        // Two columns, so that every shade's pattern is met once in each parity.
        return (blueInColumn(page, plotXOfHours(hours)) +
                blueInColumn(page, plotXOfHours(hours) + 1)) /
               2;
    };
    EXPECT_LT(blueAt(13), 0.05);
    EXPECT_NEAR(blueAt(19 + 40 / 60.0), 0.25, 0.08);
    EXPECT_NEAR(blueAt(20 + 8 / 60.0), 0.5, 0.08);
    EXPECT_NEAR(blueAt(20 + 40 / 60.0), 0.75, 0.08);
    EXPECT_GT(blueAt(22), 0.9);
}

// The Sun's curve in yellow and the Moon's in white, where the bodies stand: the Sun high at
// 13:00 and the Moon below the horizon then; the disk's time dashed in light cyan.
TEST(SkyPage, DrawsTheSunBesideTheMoonAndMarksTheDisksTime) {
    const auto shown = sydneyAtTheGreatestEclipse();
    const console::Page& page = shown->page;
    const tidewell::ObserverPlace sydney = *tidewell::placeOfZone("Australia/Sydney");
    const auto near = [&](double hours, double altitudeDeg, std::uint8_t ink) {
        const int xPx = plotXOfHours(hours);
        const int yPx = plotYOfAltitude(altitudeDeg);
        for (int y = yPx - 2; y <= yPx + 2; ++y) {
            if (page.at(xPx, y) == ink) {
                return true;
            }
        }
        return false;
    };
    const double oneOClock = 1772503200;  // 13:00 AEDT
    EXPECT_TRUE(near(13, tidewell::sunAltitudeAt(sydney, oneOClock), console::colour::yellow));
    EXPECT_TRUE(near(13, tidewell::moonAltitudeAt(sydney, oneOClock), console::colour::white));
    int dashes = 0;
    for (int yPx = 246; yPx < 329; ++yPx) {
        for (const int xPx : {plotXOfHours(22 + 34 / 60.0), plotXOfHours(22 + 34 / 60.0) + 1}) {
            dashes += page.at(xPx, yPx) == console::colour::lightCyan;
        }
    }
    EXPECT_GT(dashes, 20);
    EXPECT_EQ(testkit::readRowTrimmed(page, 21, 18, 20), "  0");
    EXPECT_EQ(testkit::readRowTrimmed(page, 19, 18, 20), "+60");
    EXPECT_EQ(testkit::readRowTrimmed(page, 23, 18, 20), "-60");
}

// At the greatest eclipse the umbra covers the disk red-brown; at noon none of it.
TEST(SkyPage, TheDiskIsRedBrownInTheUmbra) {
    const auto eclipsed = sydneyAtTheGreatestEclipse();
    const auto noon = tidewell::skyPicture(tidewell::dayCountOf(2026, 3, 3),
                                           {2026, 3, 3, 12, 0, 0, 0}, sydneySky(), std::nullopt);
    const auto brownPixels = [](const console::Page& page) {
        int brown = 0;
        for (int yPx = 240; yPx < 335; ++yPx) {
            for (int xPx = 10; xPx < 135; ++xPx) {
                brown += page.at(xPx, yPx) == console::colour::brown;
            }
        }
        return brown;
    };
    // The disk has about pi * 56 * 41 pixels; in a total eclipse the umbra covers them all.
    EXPECT_GT(brownPixels(eclipsed->page), 7000);
    EXPECT_EQ(brownPixels(noon->page), 0);
}

// Where the Moon stands at the disk's instant, in the words of the page.
TEST(SkyPage, SaysWhereTheMoonStandsAtTheDisksTime) {
    // 35.2 degrees high in the north-east at the greatest eclipse, as the sky's facts have it.
    const auto eclipse = sydneyAtTheGreatestEclipse();
    EXPECT_NE(findOnPage(eclipse->page, "The Moon: at 22:34 AEDT, 35.2 degrees high, NE").first, 0);
    const auto noon = tidewell::skyPicture(tidewell::dayCountOf(2026, 3, 3),
                                           {2026, 3, 3, 12, 0, 0, 0}, sydneySky(), std::nullopt);
    EXPECT_NE(findOnPage(noon->page, "The Moon: at 12:00 AEDT, below the horizon").first, 0);
}

struct ZoneRow {
    const char* zone;
    const char* name;
    double latitudeDeg;
    double longitudeDeg;
};

constexpr ZoneRow zoneRows[] = {
#include "data/zone_places.inc"
};

// Every place of the zone table, however long its name and its zone's: the facts end above the
// plot's key, which stays whole.
TEST(SkyPage, TheFactsFitThePageAtEveryPlace) {
    std::string key;
    for (const ZoneRow& row : zoneRows) {
        const std::string zoneName = row.zone;
        const auto shown =
            tidewell::skyPicture(tidewell::dayCountOf(2026, 3, 3), {2026, 3, 3, 12, 0, 0, 0},
                                 {tidewell::placeOfZone(zoneName), tidewell::View::north,
                                  tidewell::Weekday::monday, zoneNamed(zoneName)},
                                 std::nullopt);
        const std::string keyRow = testkit::readRowTrimmed(shown->page, 16, 1);
        if (key.empty()) {
            key = keyRow;
        }
        EXPECT_EQ(keyRow, key) << zoneName;
    }
    EXPECT_EQ(key,
              " Moon  Sun  R rise, S set, T transit  | the disk's time  \xB1 twilight  \xDB night");
}

}  // namespace
