// SPDX-License-Identifier: MIT
// The place the sky is seen from: --place values, and the zone database's places of zones.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "tidewell/moon/place.hpp"

namespace {

using tidewell::placeFromOption;

// Follows an observer's place from typed text or a zone name to the words and the hemisphere shown
// for it. The two parsers return a variant that holds either a place or the text of a refusal, so
// the tests check which it is before they take it out. Zone lookups return an optional that is
// empty where a zone has no place. The last test closes the circle by giving the text written for
// a place back to the option's parser.
struct PlaceCase {
    const char* text = "";
    double latitudeDeg = 0;
    double longitudeDeg = 0;
};

// A letter stands in for the sign, in either case: "33.87S" is -33.87 and "118.24w" is -118.24.
// The limits of 90 and 180 degrees are themselves allowed.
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
        // Ends the test on a refusal, since std::get would throw if the variant held the text.
        ASSERT_TRUE(std::holds_alternative<astronomy::Place>(place)) << c.text;
        EXPECT_DOUBLE_EQ(std::get<astronomy::Place>(place).latitudeDeg, c.latitudeDeg) << c.text;
        EXPECT_DOUBLE_EQ(std::get<astronomy::Place>(place).longitudeDeg, c.longitudeDeg) << c.text;
    }
}

// A number of thousands of digits is read as the number it is: too large for a degree, or a
// fraction too small to be told from 0.
TEST(PlaceOption, NumbersBeyondADoublesRangeAreOutOfRangeOrZero) {
    // Far above the largest double, about 1.8e308. The refusal must still name the range, with a
    // sign, a letter, a fraction or a blank after the comma as well.
    const std::string huge(5000, '7');
    // Built by appending: g++ 12 takes a concatenation of so long a string for an overflow.
    std::string tiny = "0.";
    // This makes 1e-5001, far below the smallest double above zero, about 4.9e-324, so it can only
    // be read as 0.
    tiny.append(5000, '0').append("1");
    const std::pair<std::string, std::string> refused[] = {
        {huge + ",0", "the latitude must be from -90 to 90"},
        {"-" + huge + ",0", "the latitude must be from -90 to 90"},
        {huge + "S,0", "the latitude must be from -90 to 90"},
        {"0," + huge + ".5", "the longitude must be from -180 to 180"},
        {"0, " + huge + "W", "the longitude must be from -180 to 180"},
    };
    for (const auto& [text, refusal] : refused) {
        const auto place = placeFromOption(text);
        // Failures show just the first 20 characters, as the whole text has thousands.
        ASSERT_TRUE(std::holds_alternative<std::string>(place)) << text.substr(0, 20);
        EXPECT_EQ(std::get<std::string>(place), refusal) << text.substr(0, 20);
    }
    const auto tinyPlace = placeFromOption(std::string(tiny).append(",").append(tiny));
    ASSERT_TRUE(std::holds_alternative<astronomy::Place>(tinyPlace));
    EXPECT_EQ(std::get<astronomy::Place>(tinyPlace).latitudeDeg, 0);
    EXPECT_EQ(std::get<astronomy::Place>(tinyPlace).longitudeDeg, 0);
}

// Among these are a sign together with a letter, the letters in the wrong order, a blank before
// the comma, and forms that C++ number parsers may take but a place may not: nan, inf, an exponent
// and hexadecimal.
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
    // The table gives degrees and minutes: 151 degrees 13 minutes is 151.2167, which the
    // description rounds to 151.22E. In the same way 33 degrees 52 minutes is 33.8667, shown as
    // 33.87S.
    EXPECT_NEAR(sydney->where.longitudeDeg, 151 + 13.0 / 60, 1e-4);
    EXPECT_EQ(tidewell::placeDescription(*sydney),
              "Sydney, 33.87S, 151.22E (the time zone Australia/Sydney)");
    // The web page's own places.
    for (const auto& [source, description] :
         {std::pair{tidewell::PlaceSource::option, "33.87S, 151.22E (--place)"},
          std::pair{tidewell::PlaceSource::pageAddress, "33.87S, 151.22E (the link's place)"},
          std::pair{tidewell::PlaceSource::pageTyped, "33.87S, 151.22E (typed in the page)"},
          std::pair{tidewell::PlaceSource::browserLocation, "33.87S, 151.22E (your location)"}}) {
        // With no name the description begins at the coordinates, and the source alone picks the
        // words in brackets.
        EXPECT_EQ(tidewell::placeDescription({sydney->where, "", source, ""}), description);
    }
    // A zone the database links to another takes that one's place.
    ASSERT_TRUE(tidewell::placeOfZone("US/Pacific"));
    EXPECT_EQ(tidewell::placeOfZone("US/Pacific")->name, "Los Angeles");
    ASSERT_TRUE(tidewell::placeOfZone("Europe/Oslo"));
    // Oslo must be named as itself, even where the zone database links its zone to another city's.
    EXPECT_EQ(tidewell::placeOfZone("Europe/Oslo")->name, "Oslo");
    // Zones that stand for an offset, an empty name and an unknown zone all give an empty
    // optional, not a default place.
    for (const char* zone : {"UTC", "Etc/GMT+5", "", "Mars/Olympus"}) {
        EXPECT_FALSE(tidewell::placeOfZone(zone)) << zone;
    }
}

// The web page's city chooser: each city once, with the zone named after it where one is.
TEST(ZoneCities, NameEachCityOnceWithItsOwnZone) {
    const std::vector<tidewell::ObserverPlace> cities = tidewell::zoneCities();
    // Collects every match instead of the first, so a city listed twice gives two zones and a
    // missing one gives none. Both then differ from the one-element list expected.
    const auto zoneOf = [&cities](std::string_view name) {
        std::vector<std::string> zones;
        for (const tidewell::ObserverPlace& city : cities) {
            if (city.name == name) {
                zones.push_back(city.zone);
            }
        }
        return zones;
    };
    for (const auto& [name, zone] :
         {std::pair{"Kolkata", "Asia/Kolkata"}, std::pair{"Kyiv", "Europe/Kyiv"},
          std::pair{"Los Angeles", "America/Los_Angeles"}, std::pair{"Sydney", "Australia/Sydney"},
          std::pair{"Buenos Aires", "America/Argentina/Buenos_Aires"}}) {
        EXPECT_EQ(zoneOf(name), std::vector<std::string>{zone}) << name;
    }
    // Going from a city to its zone and back must lead to the same name, so no city may carry a
    // zone that belongs to another.
    for (const tidewell::ObserverPlace& city : cities) {
        EXPECT_EQ(tidewell::placeOfZone(city.zone)->name, city.name);
        EXPECT_EQ(city.source, tidewell::PlaceSource::timeZone);
    }
    // The loop above would pass on an empty list, so the size is checked as well.
    EXPECT_GT(cities.size(), 300U);
}

TEST(View, IsTheHemisphereOfThePlace) {
    EXPECT_EQ(tidewell::viewFrom(tidewell::placeOfZone("Australia/Sydney")), tidewell::View::south);
    EXPECT_EQ(tidewell::viewFrom(tidewell::placeOfZone("Europe/Berlin")), tidewell::View::north);
    // Without a place the view falls back to the northern one.
    EXPECT_EQ(tidewell::viewFrom(std::nullopt), tidewell::View::north);
}

// What the sky page's L takes: --place's forms, or a city of the zone table in any case.
TEST(PlaceAnswer, TakesCoordinatesOrACityOfTheZoneTable) {
    struct Case {
        const char* answer;
        const char* description;
    };
    // Blanks around the answer are dropped, and a city comes out in the table's spelling however
    // it was typed. Typed coordinates get no city name, even close to one: 151.21E stays as given,
    // while Sydney by name has the table's 151.22E.
    const Case cases[] = {
        {"33.87S,151.21E", "33.87S, 151.21E (your saved place)"},
        {" -33.87,151.21 ", "33.87S, 151.21E (your saved place)"},
        {"Sydney", "Sydney, 33.87S, 151.22E (your saved place)"},
        {"sYdNeY", "Sydney, 33.87S, 151.22E (your saved place)"},
        {"buenos aires", "Buenos Aires, 34.60S, 58.45W (your saved place)"},
        {"Addis Ababa", "Addis Ababa, 9.03N, 38.70E (your saved place)"},
    };
    for (const Case& c : cases) {
        const auto place = tidewell::placeFromAnswer(c.answer);
        ASSERT_TRUE(std::holds_alternative<tidewell::ObserverPlace>(place)) << c.answer;
        EXPECT_EQ(tidewell::placeDescription(std::get<tidewell::ObserverPlace>(place)),
                  c.description);
    }
}

TEST(PlaceAnswer, RefusesWhatIsNeitherAndSaysWhy) {
    // A city goes by its plain name, so neither the zone's spelling with an underscore nor the
    // full zone name is found. Coordinates out of range keep the option's own refusal, and "Area
    // 51" is answered with the form a place must have instead of the missing city.
    const std::pair<const char*, const char*> cases[] = {
        {"Narnia", "no city of the zone table is called \"Narnia\""},
        {"Buenos_Aires", "no city of the zone table is called \"Buenos_Aires\""},
        {"Australia/Sydney", "no city of the zone table is called \"Australia/Sydney\""},
        {"91,0", "the latitude must be from -90 to 90"},
        {"Area 51",
         "a place is LAT,LON in degrees, north and east positive, such as "
         "-33.87,151.21 or 33.87S,151.21E"},
    };
    for (const auto& [answer, refusal] : cases) {
        const auto place = tidewell::placeFromAnswer(answer);
        ASSERT_TRUE(std::holds_alternative<std::string>(place)) << answer;
        EXPECT_EQ(std::get<std::string>(place), refusal);
    }
}

// The saved line reads back as the place it was made of, to the table's four decimals.
TEST(PlaceOptionText, IsTakenBackByPlace) {
    // The values take in both signs, zero and the outer limits, which must not be pushed out of
    // range by the writing.
    for (const astronomy::Place where :
         {astronomy::Place{-33.8667, 151.2167}, astronomy::Place{90, -180}, astronomy::Place{0, 0},
          astronomy::Place{52.52, 13.405}}) {
        const std::string text = tidewell::placeOptionText(where);
        const auto place = placeFromOption(text);
        ASSERT_TRUE(std::holds_alternative<astronomy::Place>(place)) << text;
        // Half a unit of the fourth decimal, the most that rounding to four places can take away.
        EXPECT_NEAR(std::get<astronomy::Place>(place).latitudeDeg, where.latitudeDeg, 5e-5);
        EXPECT_NEAR(std::get<astronomy::Place>(place).longitudeDeg, where.longitudeDeg, 5e-5);
    }
    // The saved form uses signs, not letters, and has no blank after the comma.
    EXPECT_EQ(tidewell::placeOptionText({-33.8667, 151.2167}), "-33.8667,151.2167");
}

}  // namespace
