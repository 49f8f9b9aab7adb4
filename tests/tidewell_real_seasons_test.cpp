// SPDX-License-Identifier: MIT
// The true Moon's chart takes the year's real equinoxes and solstices on their local dates, and
// its day-and-night note from the place's own day length; the mean month's chart keeps the
// almanac's fixed days.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/day_serial.hpp"
#include "tidewell/almanac/almanac.hpp"
#include "tidewell/facts/chart_facts.hpp"
#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/moon/moon_age.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using tidewell::SkySetting;
using tidewell::View;
using tidewell_test::zoneNamed;

SkySetting skyOfZone(const char* zone, View view) {
    return {tidewell::placeOfZone(zone), view, tidewell::Weekday::monday, zoneNamed(zone)};
}

SkySetting skyAt(double latitude, double longitude, View view, const char* zone) {
    return {tidewell::ObserverPlace{{latitude, longitude}, "", tidewell::PlaceSource::option, ""},
            view, tidewell::Weekday::monday, zoneNamed(zone)};
}

tidewell::ChartFacts trueFacts(int year, int month, int day, const SkySetting& sky) {
    return tidewell::chartFactsFor(
        {static_cast<double>(year), static_cast<double>(month), static_cast<double>(day)}, {},
        tidewell::TrueMoon(sky.zone), sky);
}

std::string seasonLine(const tidewell::ChartFacts& facts) {
    return std::string(facts.monthTable.halves[0].seasonBegan) + " " +
           std::string(facts.monthTable.halves[0].seasonDate);
}

// The March equinox of 2027 is at 20:25 UTC on the 20th: still the 20th in Paris and Los
// Angeles, already the 21st in Tokyo and Auckland.  The December solstice, at 02:42 UTC on the
// 22nd, is on the 21st in Los Angeles.
TEST(RealSeasons, TheSeasonsBeginOnTheLocalDatesOfTheRealEquinoxesAndSolstices) {
    const struct {
        const char* zone;
        int month;
        int day;
        std::string_view seasonPoint;
        std::string season;
    } cases[] = {
        {"Europe/Paris", 3, 19, "", "Winter began 21 December "},
        {"Europe/Paris", 3, 20, "Vernal Equinox", "Spring began 20 March    "},
        {"Europe/Paris", 3, 21, "", "Spring began 20 March    "},
        {"Asia/Tokyo", 3, 20, "", "Winter began 22 December "},
        {"Asia/Tokyo", 3, 21, "Vernal Equinox", "Spring began 21 March    "},
        {"America/Los_Angeles", 3, 20, "Vernal Equinox", "Spring began 20 March    "},
        {"America/Los_Angeles", 12, 21, "Winter Solstice", "Winter began 21 December "},
        {"Europe/Paris", 12, 21, "", "Autumn began 23 September"},
        {"Europe/Paris", 12, 22, "Winter Solstice", "Winter began 22 December "},
        {"Europe/Paris", 6, 21, "Summer Solstice", "Summer began 21 June     "},
        // The south's names, on the south's local dates.
        {"Pacific/Auckland", 3, 21, "Autumnal Equinox", "Autumn began 21 March    "},
        {"Pacific/Auckland", 6, 22, "Winter Solstice", "Winter began 22 June     "},
    };
    for (const auto& c : cases) {
        const SkySetting sky = skyOfZone(c.zone, tidewell::viewFrom(tidewell::placeOfZone(c.zone)));
        const tidewell::ChartFacts facts = trueFacts(2027, c.month, c.day, sky);
        EXPECT_EQ(facts.seasonPoint, c.seasonPoint) << c.zone << " " << c.month << "-" << c.day;
        EXPECT_EQ(seasonLine(facts), c.season) << c.zone << " " << c.month << "-" << c.day;
    }
}

// Paris, 20 March 2027: a day of 12 h 09 min, so the days are longer already.
TEST(RealSeasons, TheNoteInParisOnTheEquinoxSaysTheDaysAreLonger) {
    const SkySetting sky = skyOfZone("Europe/Paris", View::north);
    EXPECT_EQ(trueFacts(2027, 3, 20, sky).dayLengthNote, tidewell::daysLongerNote);
    const tidewell::DayAndNight lengths = tidewell::dayAndNightOn(sky.zone, *sky.place, 2461485);
    EXPECT_EQ(lengths.dayMinutes, 12 * 60 + 9);
}

// Every day of a year the note says what the day's and the night's lengths say, but on the
// solstices of the place's hemisphere, which have the longest day and night; within half a
// degree of the equator there are no solstice notes and the seasons say where the Sun stands.
TEST(RealSeasons, TheNoteNeverContradictsTheDayAndNightLengths) {
    const struct {
        double latitude;
        double longitude;
    } places[] = {{48.87, 2.33},   {-33.87, 151.21}, {-0.22, -78.51}, {0.4, 32.58},
                  {64.15, -21.94}, {1.35, 103.82},   {-0.6, 36.8}};
    const std::int64_t first = calendar::dateToDaySerial(1, 1, 2027);
    for (const auto& place : places) {
        const SkySetting sky = skyAt(place.latitude, place.longitude, View::north, "UTC");
        const bool equator = std::abs(place.latitude) < 0.5;
        for (std::int64_t serial = first; serial < first + 365; ++serial) {
            const calendar::CalendarDate date = calendar::dateOfDaySerial(serial);
            const tidewell::ChartFacts facts =
                trueFacts(static_cast<int>(date.year), date.month, date.day, sky);
            const tidewell::DayAndNight lengths =
                tidewell::dayAndNightOn(sky.zone, *sky.place, serial);
            const std::string where = std::to_string(place.latitude) + " " +
                                      std::to_string(date.month) + "-" + std::to_string(date.day);
            if (facts.dayLengthNote == tidewell::longestDayNote ||
                facts.dayLengthNote == tidewell::longestNightNote) {
                EXPECT_FALSE(equator) << where;
                const bool juneSolstice = date.month == 6;
                EXPECT_EQ(facts.dayLengthNote == tidewell::longestDayNote,
                          juneSolstice == (place.latitude > 0))
                    << where;
                EXPECT_TRUE(facts.seasonPoint.ends_with("Solstice")) << where;
                continue;
            }
            const std::string_view expected =
                lengths.dayMinutes > lengths.nightMinutes   ? tidewell::daysLongerNote
                : lengths.dayMinutes < lengths.nightMinutes ? tidewell::nightsLongerNote
                                                            : tidewell::dayEqualsNightNote;
            EXPECT_EQ(facts.dayLengthNote, expected) << where;
            const std::string_view began = facts.monthTable.halves[0].seasonBegan;
            EXPECT_EQ(began == "Sun in north" || began == "Sun in south", equator) << where;
        }
    }
}

// The September equinox of 2026 is on the 22nd in Ecuador, that of 2027 on the 23rd.
TEST(RealSeasons, AtTheEquatorTheSeasonsSayWhereTheSunStands) {
    const struct {
        int month;
        int day;
        std::string_view seasonPoint;
        std::string season;
    } cases[] = {
        {3, 19, "", "Sun in south 22 September"},
        {3, 20, "March Equinox", "Sun in north 20 March    "},
        {6, 21, "June Solstice", "Sun in north 20 March    "},
        {9, 23, "September Equinox", "Sun in south 23 September"},
        {12, 21, "December Solstice", "Sun in south 23 September"},
    };
    // Just south and just north of the equator alike, in either view.
    for (const double latitude : {-0.22, 0.3}) {
        for (const View view : {View::north, View::south}) {
            for (const auto& c : cases) {
                const tidewell::ChartFacts facts = trueFacts(
                    2027, c.month, c.day, skyAt(latitude, -78.51, view, "America/Guayaquil"));
                EXPECT_EQ(facts.seasonPoint, c.seasonPoint) << latitude << " " << c.day;
                EXPECT_EQ(seasonLine(facts), c.season) << latitude << " " << c.day;
            }
        }
    }
}

// The seasons follow the view, the note the place: --view north at Sydney has the north's
// seasons over Sydney's long days.
TEST(RealSeasons, TheViewChoosesTheSeasonsAndThePlaceTheNote) {
    const tidewell::ChartFacts north =
        trueFacts(2027, 1, 10, skyOfZone("Australia/Sydney", View::north));
    const tidewell::ChartFacts south =
        trueFacts(2027, 1, 10, skyOfZone("Australia/Sydney", View::south));
    EXPECT_EQ(seasonLine(north), "Winter began 22 December ");
    EXPECT_EQ(seasonLine(south), "Summer began 22 December ");
    EXPECT_EQ(north.dayLengthNote, tidewell::daysLongerNote);
    EXPECT_EQ(south.dayLengthNote, tidewell::daysLongerNote);
}

// Without a place the note is the almanac's, on the real dates.
TEST(RealSeasons, WithoutAPlaceTheNoteIsTheAlmanacsOnTheRealDates) {
    const struct {
        int month;
        int day;
        std::string_view note;
    } cases[] = {
        {3, 19, tidewell::nightsLongerNote},   {3, 20, tidewell::dayEqualsNightNote},
        {3, 21, tidewell::daysLongerNote},     {6, 21, tidewell::longestDayNote},
        {9, 23, tidewell::dayEqualsNightNote}, {9, 24, tidewell::nightsLongerNote},
        {12, 22, tidewell::longestNightNote},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trueFacts(2027, c.month, c.day, {std::nullopt, View::north}).dayLengthNote,
                  c.note)
            << c.month << "-" << c.day;
        EXPECT_EQ(trueFacts(2027, c.month, c.day, {std::nullopt, View::south}).dayLengthNote,
                  tidewell::southernCounterpartOf(c.note))
            << c.month << "-" << c.day;
    }
}

// The mean month's chart keeps the almanac's days whatever the place.
TEST(RealSeasons, TheMeanMonthKeepsTheAlmanacsDays) {
    for (const int day : {19, 20, 21}) {
        const tidewell::ChartFacts withPlace =
            tidewell::chartFactsFor({2027, 3, static_cast<double>(day)}, {}, tidewell::meanMoon(),
                                    skyOfZone("Europe/Paris", View::north));
        const tidewell::ChartFacts without =
            tidewell::chartFactsFor({2027, 3, static_cast<double>(day)}, {}, tidewell::meanMoon());
        EXPECT_EQ(withPlace.seasonPoint, without.seasonPoint);
        EXPECT_EQ(withPlace.dayLengthNote, without.dayLengthNote);
        EXPECT_EQ(seasonLine(withPlace), seasonLine(without));
    }
    EXPECT_EQ(tidewell::chartFactsFor({2027, 3, 21}, {}, tidewell::meanMoon()).seasonPoint,
              "Vernal Equinox");
}

}  // namespace
