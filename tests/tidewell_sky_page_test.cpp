// SPDX-License-Identifier: MIT
// The sky page: S from the true Moon's chart opens it for the chart's date at the place, any
// key goes back to the chart; the mean month has no S; --png --sky draws the same page.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testkit/golden.hpp"
#include "testkit/screen_reader.hpp"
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
using tidewell_test::ZoneForTest;

constexpr CivilDate eclipseDay{2026, 3, 3};

std::unique_ptr<TidewellRun> sydneyRun() {
    auto run = std::make_unique<TidewellRun>();
    run->state.moon = tidewell::trueMoon();
    run->state.sky = {tidewell::placeOfZone("Australia/Sydney"), tidewell::View::south};
    return run;
}

TEST(SkyPage, OpensWithSAndAnyKeyReturnsToTheChart) {
    const ZoneForTest zone("Australia/Sydney");
    auto run = sydneyRun();
    runFrom(*run, eclipseDay, "S");
    EXPECT_EQ(testkit::readRowTrimmed(run->console.activePage(), 1, 2, 40),
              "THE SKY > 3 March 2026  (southern view)");
    EXPECT_EQ(testkit::readRowTrimmed(run->console.activePage(), 3, 2, 30), "Moonrise: 19:21 AEDT");
    // The perigee and the apogee at the right ends of the moonrise's and the moonset's rows.
    EXPECT_EQ(testkit::readRowTrimmed(run->console.activePage(), 3, 34, 80),
              "Next perigee: 2026-03-22 22:43 AEDT, 366858 km");
    EXPECT_EQ(testkit::readRowTrimmed(run->console.activePage(), 5, 35, 80),
              "Next apogee: 2026-03-11 00:41 AEDT, 404386 km");
    auto back = sydneyRun();
    runFrom(*back, eclipseDay, "Sx");
    EXPECT_EQ(back->nextScreen, Screen::menu);
    EXPECT_EQ(testkit::readRowTrimmed(back->console.activePage(), 23, 45, 70),
              "Total eclipse of the Moon!");
}

TEST(SkyPage, TheMeanMonthHasNone) {
    auto run = std::make_unique<TidewellRun>();
    runFrom(*run, eclipseDay, "S");
    EXPECT_EQ(run->nextScreen, Screen::dateEntry);
}

TEST(SkyPage, MatchesItsGoldenImage) {
    const ZoneForTest zone("Australia/Sydney");
    const std::int64_t day = tidewell::dayCountOf(2026, 3, 3);
    // At the greatest eclipse, 22:34 AEDT (11:34 UT).
    const double greatest = 1772537640;
    const auto shown = tidewell::skyPicture(
        day, {2026, 3, 3, 22, 34, 0, 0},
        {tidewell::placeOfZone("Australia/Sydney"), tidewell::View::south}, greatest);
    testkit::expectMatchesGolden(shown->page, shown->palette, "sky_page_sydney_2026_3_3");
}

// S on the chart shows the disk at local noon of the chart's date; the web page's test holds
// its page against the same image.
TEST(SkyPage, FromTheChartMatchesItsGoldenImage) {
    const ZoneForTest zone("Australia/Sydney");
    auto run = sydneyRun();
    runFrom(*run, eclipseDay, "S");
    testkit::expectMatchesGolden(run->console.activePage(), run->console.palette(),
                                 "sky_page_from_chart_sydney_2026_3_3");
}

// The view turns only the chart's pictures and seasons: at a place the sky page is as the place
// sees it, the disk the same under --view north as under the south's own view.
TEST(SkyPage, TheViewLeavesAPlacesPageAsThePlaceSeesIt) {
    const ZoneForTest zone("Australia/Sydney");
    const std::int64_t day = tidewell::dayCountOf(2026, 3, 10);
    const double morning = 1773090000;  // 10 March 2026, 08:00 AEDT: the Moon in its last quarter
    const tidewell::ObserverPlace sydney = *tidewell::placeOfZone("Australia/Sydney");
    const auto south = tidewell::skyPicture(day, {2026, 3, 10, 8, 0, 0, 0},
                                            {sydney, tidewell::View::south}, morning);
    const auto north = tidewell::skyPicture(day, {2026, 3, 10, 8, 0, 0, 0},
                                            {sydney, tidewell::View::north}, morning);
    EXPECT_EQ(north->page.pixels, south->page.pixels);
}

}  // namespace
