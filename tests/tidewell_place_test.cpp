// SPDX-License-Identifier: MIT
// The place the sky is seen from: --place values, and the zone database's places of zones.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>

#include "tidewell/moon/place.hpp"

namespace {

using tidewell::placeFromOption;

struct PlaceCase {
    const char* text = "";
    double latitudeDeg = 0;
    double longitudeDeg = 0;
};

TEST(PlaceOption, TakesDegreesWithSignsOrHemispheres) {
    const PlaceCase cases[] = {
        {"-33.87,151.21", -33.87, 151.21},
        {"33.87S,151.21E", -33.87, 151.21},
        {"52.52N,13.40E", 52.52, 13.40},
        {"34.05,-118.24", 34.05, -118.24},
        {"34.05n,118.24w", 34.05, -118.24},
        {"+90,180", 90, 180},
        {"-90,-180", -90, -180},
        {"0,0", 0, 0},
        // As map programs copy a place, a space or more after the comma.
        {"-33.87, 151.21", -33.87, 151.21},
        {"33.87S,  151.21E", -33.87, 151.21},
    };
    for (const PlaceCase& c : cases) {
        const auto place = placeFromOption(c.text);
        ASSERT_TRUE(std::holds_alternative<astronomy::Place>(place)) << c.text;
        EXPECT_DOUBLE_EQ(std::get<astronomy::Place>(place).latitudeDeg, c.latitudeDeg) << c.text;
        EXPECT_DOUBLE_EQ(std::get<astronomy::Place>(place).longitudeDeg, c.longitudeDeg) << c.text;
    }
}

// A number of thousands of digits is read as the number it is: too large for a degree, or a
// fraction too small to be told from 0.
TEST(PlaceOption, NumbersBeyondADoublesRangeAreOutOfRangeOrZero) {
    const std::string huge(5000, '7');
    const std::string tiny = "0." + std::string(5000, '0') + "1";
    const std::pair<std::string, std::string> refused[] = {
        {huge + ",0", "the latitude must be from -90 to 90"},
        {"-" + huge + ",0", "the latitude must be from -90 to 90"},
        {huge + "S,0", "the latitude must be from -90 to 90"},
        {"0," + huge + ".5", "the longitude must be from -180 to 180"},
        {"0, " + huge + "W", "the longitude must be from -180 to 180"},
    };
    for (const auto& [text, refusal] : refused) {
        const auto place = placeFromOption(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(place)) << text.substr(0, 20);
        EXPECT_EQ(std::get<std::string>(place), refusal) << text.substr(0, 20);
    }
    const auto tinyPlace = placeFromOption(tiny + "," + tiny);
    ASSERT_TRUE(std::holds_alternative<astronomy::Place>(tinyPlace));
    EXPECT_EQ(std::get<astronomy::Place>(tinyPlace).latitudeDeg, 0);
    EXPECT_EQ(std::get<astronomy::Place>(tinyPlace).longitudeDeg, 0);
}

TEST(PlaceOption, RefusesWhatIsNoPlace) {
    for (const char* text : {"", ",", "52.5", "52.5,", ",13.4", "52.5;13.4", "91,0", "0,180.5",
                             "-33.87S,151.21E", "33.87E,151.21N", "nan,0", "inf,0", "1e1,0",
                             "52.5,13.4,0", "52.5 ,13.4", "0x10,0", "33.87SS,1"}) {
        EXPECT_TRUE(std::holds_alternative<std::string>(placeFromOption(text))) << text;
    }
}

TEST(ZonePlaces, AreTheZoneDatabasesPrincipalPlaces) {
    const auto sydney = tidewell::placeOfZone("Australia/Sydney");
    ASSERT_TRUE(sydney);
    EXPECT_EQ(sydney->name, "Sydney");
    // zone1970.tab: -3352+15113.
    EXPECT_NEAR(sydney->where.latitudeDeg, -(33 + 52.0 / 60), 1e-4);
    EXPECT_NEAR(sydney->where.longitudeDeg, 151 + 13.0 / 60, 1e-4);
    EXPECT_EQ(tidewell::placeDescription(*sydney),
              "Sydney, 33.87S, 151.22E (the time zone Australia/Sydney)");
    // The web page's own places.
    for (const auto& [source, description] :
         {std::pair{tidewell::PlaceSource::option, "33.87S, 151.22E (--place)"},
          std::pair{tidewell::PlaceSource::pageAddress, "33.87S, 151.22E (the address's ?place=)"},
          std::pair{tidewell::PlaceSource::browserLocation, "33.87S, 151.22E (your location)"}}) {
        EXPECT_EQ(tidewell::placeDescription({sydney->where, "", source, ""}), description);
    }
    // A zone the database links to another takes that one's place.
    ASSERT_TRUE(tidewell::placeOfZone("US/Pacific"));
    EXPECT_EQ(tidewell::placeOfZone("US/Pacific")->name, "Los Angeles");
    ASSERT_TRUE(tidewell::placeOfZone("Europe/Oslo"));
    EXPECT_EQ(tidewell::placeOfZone("Europe/Oslo")->name, "Oslo");
    for (const char* zone : {"UTC", "Etc/GMT+5", "", "Mars/Olympus"}) {
        EXPECT_FALSE(tidewell::placeOfZone(zone)) << zone;
    }
}

TEST(View, IsTheHemisphereOfThePlace) {
    EXPECT_EQ(tidewell::viewFrom(tidewell::placeOfZone("Australia/Sydney")), tidewell::View::south);
    EXPECT_EQ(tidewell::viewFrom(tidewell::placeOfZone("Europe/Berlin")), tidewell::View::north);
    EXPECT_EQ(tidewell::viewFrom(std::nullopt), tidewell::View::north);
}

}  // namespace
