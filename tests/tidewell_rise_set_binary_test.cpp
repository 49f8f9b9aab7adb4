// SPDX-License-Identifier: MIT
// The real tidewell program's risings and settings on the days that have more than one, or
// one minutes after another, and its twilights and azimuths.  The reference times are
// PyEphem's (4.1.4: refraction off, the Moon's upper limb on -0:34, the Sun's centre on -0:50,
// -6, -12 and -18):
//   Sydney 3 March 2026 (AEDT): sunrise 06:44:18 at 98.97 degrees, sunset 19:29:24 at 261.28,
//     moonrise 19:20:40 at 81.19, moonset 06:06:21 at 282.90; civil dawn 06:18:57, dusk
//     19:54:41; nautical 05:49:02, 20:24:31; astronomical 05:18:21, 20:55:05.
//   Berlin 21 June 2027 (CEST): nautical dawn 02:29:55, dusk 23:46:41; the Sun never 18
//     degrees down.
//   Tromso (69.65N, 18.96E) 14 May 2026 (UT): moonrises 00:31:19 and 23:56:24, moonset 17:08:59.
//   Nuuk 17 June 2027 (UTC-1): the Moon up from 00:17:21 to 01:13:12.
//   Scoresbysund 30 July 2027 (UTC-1): sunset 00:11:52, sunrise 00:57:48, sunset 23:50:50.
//   Srednekolymsk 29 May 2027 (UTC+11): sunset 00:08:19, sunrise 01:15:54 (the Sun so near
//     its lowest that its parallax, which PyEphem's horizon takes in and the almanac's 50'
//     does not, moves the sunset by seconds: 00:09 here).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "testkit/built_program.hpp"
#include "tidewell/facts/sky_sayings.hpp"

namespace {

class TidewellRiseSet : public testkit::BuiltProgramTest {
  protected:
    TidewellRiseSet() : BuiltProgramTest("tidewell") {}

    nlohmann::json skyOf(const std::string& zone, const std::string& date) {
        const testkit::ProgramResult result =
            runInZone(zone, {"--true-moon", "--facts", "--date", date, "--format", "json"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return nlohmann::json::parse(result.out).at("sky");
    }
};

// Seconds of the local day of "2026-03-03T06:19:00+11:00".
double secondOfLocalDay(const std::string& iso) {
    return std::stoi(iso.substr(11, 2)) * 3600 + std::stoi(iso.substr(14, 2)) * 60;
}

double secondOfDay(const std::string& clock) {
    return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 +
           std::stoi(clock.substr(6, 2));
}

struct ShownAt {
    const char* key;
    const char* reference;  // PyEphem's local HH:MM:SS
};

// Shown to the minute, so within one of the exact time once rounded.
void expectWithinAMinute(const nlohmann::json& events, const std::vector<ShownAt>& times) {
    for (const ShownAt& time : times) {
        ASSERT_TRUE(events.at(time.key).is_string()) << time.key;
        EXPECT_LE(std::abs(secondOfLocalDay(events.at(time.key)) - secondOfDay(time.reference)), 60)
            << time.key << " " << events.at(time.key);
    }
}

TEST_F(TidewellRiseSet, FactsGiveTheTwilightsWithinAMinuteOfPyEphem) {
    expectWithinAMinute(skyOf("Australia/Sydney", "2026-03-03").at("sun"),
                        {{"civilDawn", "06:18:57"},
                         {"civilDusk", "19:54:41"},
                         {"nauticalDawn", "05:49:02"},
                         {"nauticalDusk", "20:24:31"},
                         {"astronomicalDawn", "05:18:21"},
                         {"astronomicalDusk", "20:55:05"}});
    const nlohmann::json berlin = skyOf("Europe/Berlin", "2027-06-21").at("sun");
    expectWithinAMinute(berlin, {{"nauticalDawn", "02:29:55"}, {"nauticalDusk", "23:46:41"}});
    EXPECT_TRUE(berlin.at("astronomicalDawn").is_null());
    EXPECT_TRUE(berlin.at("astronomicalDusk").is_null());
}

TEST_F(TidewellRiseSet, FactsGiveTheAzimuthsWithinHalfADegreeAndTheirCompassPoints) {
    const nlohmann::json sky = skyOf("Australia/Sydney", "2026-03-03");
    struct Azimuth {
        const char* body;
        const char* event;
        double referenceDeg;
        const char* point;
    };
    for (const Azimuth& azimuth :
         {Azimuth{"sun", "rise", 98.97, "E"}, Azimuth{"sun", "set", 261.28, "W"},
          Azimuth{"moon", "rise", 81.19, "E"}, Azimuth{"moon", "set", 282.90, "WNW"}}) {
        const nlohmann::json& events = sky.at(azimuth.body);
        const std::string event = azimuth.event;
        EXPECT_NEAR(events.at(event + "Azimuth").get<double>(), azimuth.referenceDeg, 0.5)
            << azimuth.body << " " << event;
        EXPECT_EQ(events.at(event + "Direction"), azimuth.point) << azimuth.body << " " << event;
    }
}

TEST_F(TidewellRiseSet, ADayWithoutTheEventHasNoAzimuth) {
    const nlohmann::json moon = skyOf("America/Scoresbysund", "2027-07-30").at("moon");
    EXPECT_EQ(moon.at("allDay"), "up");
    EXPECT_TRUE(moon.at("riseAzimuth").is_null());
    EXPECT_TRUE(moon.at("setDirection").is_null());
    EXPECT_EQ(moon.at("rises"), nlohmann::json::array());
}

// Days far north whose short night, or short time with the Moon up, a search every two hours
// lost, and days with a second rise or set.
TEST_F(TidewellRiseSet, FactsListEveryRiseAndSetOfTheDay) {
    struct Day {
        const char* zone;
        const char* date;
        std::vector<std::string> lines;
    };
    for (const Day& day : {
             Day{"Asia/Srednekolymsk",
                 "2027-05-29",
                 {"Sunrise: 01:16 +11\n", "Sunset: 00:09 +11\n", "Day: 22 h 53 min\n",
                  "Night: 1 h 07 min\n"}},
             Day{"America/Nuuk", "2027-06-17", {"Moonrise: 00:18 -01\n", "Moonset: 01:13 -01\n"}},
             Day{"America/Scoresbysund",
                 "2027-07-30",
                 {"Sunrise: 00:58 -01\n", "Sunset: 00:12 -01, 23:51 -01\n", "Day: 23 h 05 min\n",
                  "Night: 0 h 55 min\n"}},
         }) {
        const testkit::ProgramResult result =
            runInZone(day.zone, {"--true-moon", "--facts", "--date", day.date});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        for (const std::string& line : day.lines) {
            EXPECT_NE(result.out.find(line), std::string::npos)
                << day.zone << " " << line << result.out;
        }
    }
}

// Each point covers 22.5 degrees centred on it.
TEST(CompassPoint, IsTheNearestOfSixteen) {
    struct Case {
        double azimuthDeg;
        const char* point;
    };
    for (const Case& test :
         {Case{0, "N"}, Case{11.2, "N"}, Case{11.3, "NNE"}, Case{45, "NE"}, Case{90, "E"},
          Case{112.5, "ESE"}, Case{191.2, "S"}, Case{191.3, "SSW"}, Case{292.5, "WNW"},
          Case{348.7, "NNW"}, Case{348.8, "N"}, Case{359.9, "N"}, Case{360, "N"}, Case{-90, "W"}}) {
        EXPECT_STREQ(tidewell::compassPoint(test.azimuthDeg), test.point) << test.azimuthDeg;
    }
}

class TidewellTromsoMoonTimes : public TidewellRiseSet {
  protected:
    testkit::ProgramResult table(const std::vector<std::string>& format) {
        std::vector<std::string> args{"--true-moon", "--moon-times", "2",          "--date",
                                      "2026-05-14",  "--place",      "69.65,18.96"};
        args.insert(args.end(), format.begin(), format.end());
        testkit::ProgramResult result = runInZone("UTC", args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result;
    }
};

TEST_F(TidewellTromsoMoonTimes, TheTextTableHasBothMoonrisesInTheirCell) {
    const std::string out = table({}).out;
    EXPECT_NE(out.find("\n2026-05-14   00:31 23:56 08:20     17:09     "), std::string::npos)
        << out;
    // The next day keeps its columns.
    EXPECT_NE(out.find("\n2026-05-15   22:39     09:13     20:22     "), std::string::npos) << out;
}

TEST_F(TidewellTromsoMoonTimes, CsvHasTheFirstInItsColumnAndEveryOneInTheList) {
    const std::string out = table({"--format", "csv"}).out;
    const std::string header = out.substr(0, out.find('\n'));
    EXPECT_EQ(header.rfind("date,moonrise,transit,transit_altitude_deg,moonset,sunrise,sunset,"
                           "lit_percent,moonrises,moonsets,",
                           0),
              0u)
        << header;
    EXPECT_NE(out.find("\n2026-05-14,2026-05-14T00:31:00+00:00,"), std::string::npos) << out;
    EXPECT_NE(out.find(",2026-05-14T00:31:00+00:00 2026-05-14T23:56:00+00:00,"
                       "2026-05-14T17:09:00+00:00,"),
              std::string::npos)
        << out;
}

TEST_F(TidewellTromsoMoonTimes, JsonHasTheFirstInItsKeyAndEveryOneInTheList) {
    const std::string out = table({"--format", "json"}).out;
    const nlohmann::json day = nlohmann::json::parse(out).at(0);
    EXPECT_EQ(day.at("moonrise"), "2026-05-14T00:31:00+00:00");
    EXPECT_EQ(day.at("moonrises"),
              nlohmann::json({"2026-05-14T00:31:00+00:00", "2026-05-14T23:56:00+00:00"}));
    EXPECT_EQ(day.at("moonsets"), nlohmann::json({"2026-05-14T17:09:00+00:00"}));
    EXPECT_TRUE(day.at("moonriseAzimuth").is_number());
    EXPECT_TRUE(day.at("moonriseDirection").is_string());
    // The Sun does not go 6 degrees down in the middle of May that far north.
    EXPECT_TRUE(day.at("civilDusk").is_null());
}

TEST_F(TidewellTromsoMoonTimes, TheCalendarFileHasEveryMoonriseAndMoonset) {
    const std::string out = table({"--format", "ics"}).out;
    for (const char* start :
         {"DTSTART:20260514T003100Z", "DTSTART:20260514T235600Z", "DTSTART:20260514T170900Z"}) {
        EXPECT_NE(out.find(start), std::string::npos) << start << "\n" << out;
    }
}

}  // namespace
