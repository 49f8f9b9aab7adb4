// SPDX-License-Identifier: MIT
// The real tidewell program's sky for a place: --facts with the true Moon, --moon-times in its
// formats, and the refusals of the place's options.  The times of Sydney on 3 March 2026 are
// PyEphem's (4.1.4: refraction off, the upper limb on -0:34, the Sun's centre on -0:50):
// moonrise 19:20:38, transit 00:25:03, moonset 06:06:20, sunrise 06:44:17, sunset 19:29:22.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "hosts/files/png_writer.hpp"
#include "testkit/built_program.hpp"
#include "tidewell/screens/chart_picture.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using testkit::RefusalCase;

// Starts the built tidewell program once for each call and judges it by its exit code, output and
// error text. The zone given to a run matters as much as the arguments, because without --place
// and without a saved place the program takes its place from it. The refusal and saved-place
// fixtures below build on this one.
class TidewellSky : public testkit::BuiltProgramTest {
  protected:
    TidewellSky() : BuiltProgramTest("tidewell") {}
};

// No --place is given, so the place line must come from the zone alone. The times are the
// reference times rounded to the minute: moonrise 19:20:38 gives 19:21 and transit 00:25:03 gives
// 00:25.
TEST_F(TidewellSky, FactsInSydneyNameThePlaceTheTimesAndTheTotalEclipse) {
    const testkit::ProgramResult result =
        runInZone("Australia/Sydney", {"--true-moon", "--facts", "--date", "2026-03-03"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Each line is searched for by itself, so a failure names the one that is absent and the order
    // of the lines is left open. A closing newline pins the end of a line; the transit's text
    // stops after its comma, so what follows the time is not compared.
    for (const char* line : {
             "Place: Sydney, 33.87S, 151.22E (the time zone Australia/Sydney)\n",
             "Moonrise: 19:21 AEDT\n",
             "Moon transit: 00:25 AEDT, ",
             "Moonset: 06:06 AEDT\n",
             "Sunrise: 06:44 AEDT\n",
             "Sunset: 19:29 AEDT\n",
             "Lit: 99.8%, waxing (growing)\n",
             "Next lunar eclipse: 2026-03-03 22:34 AEDT, total, umbral magnitude 1.15, the Moon "
             "above the horizon\n",
         }) {
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\n" << result.out;
    }
}

// The same day as in the text test, so both forms must round alike: 19:21 AEDT becomes
// 19:21:00+11:00, with the seconds at zero and the zone's offset written out.
TEST_F(TidewellSky, FactsAsJsonGiveNumbersAndIsoTimes) {
    const testkit::ProgramResult result = runInZone(
        "Australia/Sydney", {"--true-moon", "--facts", "--date", "2026-03-03", "--format", "json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // A run without a "sky" object makes at() throw here, which fails the test before any value is
    // read.
    const nlohmann::json sky = nlohmann::json::parse(result.out).at("sky");
    EXPECT_EQ(sky["place"]["name"], "Sydney");
    EXPECT_EQ(sky["moon"]["rise"], "2026-03-03T19:21:00+11:00");
    EXPECT_EQ(sky["sun"]["set"], "2026-03-03T19:29:00+11:00");
    // Only the type is checked for these two: they must be bare numbers, not text with a unit such
    // as the "99.8%" of the text form.
    EXPECT_TRUE(sky["litPercent"].is_number());
    EXPECT_TRUE(sky["distanceKm"].is_number());
    EXPECT_EQ(sky["nextLunarEclipse"]["kind"], "total");
    EXPECT_EQ(sky["nextLunarEclipse"]["greatest"], "2026-03-03T22:34:00+11:00");
    EXPECT_EQ(sky["nextLunarEclipse"]["moonAboveHorizon"], true);
}

// The perigee and apogee in Sydney after 3 March 2026: 22 March at 22:43 AEDT (the reference
// table has 22:39:57 and 366857 km) and 11 March at 00:41 (00:43:03 and 404385 km).
TEST_F(TidewellSky, FactsNameTheNextPerigeeAndApogeeInTextAndJson) {
    // Both runs share these arguments, so the text and the JSON describe the same day and can be
    // held to the same instants and distances.
    const std::vector<std::string> args{"--true-moon", "--facts", "--date", "2026-03-03"};
    const testkit::ProgramResult text = runInZone("Australia/Sydney", args);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // One string holds both lines, which pins their order as well: the perigee stands first
    // although the apogee of 11 March comes before the perigee of 22 March.
    EXPECT_NE(text.out.find("\nNext perigee: 2026-03-22 22:43 AEDT, 366858 km\n"
                            "Next apogee: 2026-03-11 00:41 AEDT, 404386 km\n"),
              std::string::npos)
        << text.out;
    std::vector<std::string> asJson = args;
    asJson.insert(asJson.end(), {"--format", "json"});
    const nlohmann::json sky =
        nlohmann::json::parse(runInZone("Australia/Sydney", asJson).out)["sky"];
    EXPECT_EQ(sky["nextPerigee"]["instant"], "2026-03-22T22:43:00+11:00");
    // The comparison is with a whole number, so the distance must already be rounded to the
    // kilometre, as the text shows it.
    EXPECT_EQ(sky["nextPerigee"]["distanceKm"], 366858);
    EXPECT_EQ(sky["nextApogee"]["instant"], "2026-03-11T00:41:00+11:00");
    EXPECT_EQ(sky["nextApogee"]["distanceKm"], 404386);
    EXPECT_EQ(sky["fullMoonNearPerigee"], false);
}

// Facts and table differ when the zone has no place. The facts still succeed and put the hint
// where a value would need a place, while the table, whose risings and settings all need one, is
// refused with exit code 2.
TEST_F(TidewellSky, AZoneWithoutAPlaceAsksForOne) {
    const testkit::ProgramResult result =
        runInZone("UTC", {"--true-moon", "--facts", "--date", "2026-03-03"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("Place: no place: give --place\n"), std::string::npos);
    EXPECT_NE(result.out.find("Moonrise: no place: give --place\n"), std::string::npos);
    // The lit part of the Moon needs no place, so its line must still be there.
    EXPECT_NE(result.out.find("Lit: "), std::string::npos);
    const testkit::ProgramResult times = runInZone("UTC", {"--true-moon", "--moon-times", "3"});
    EXPECT_EQ(times.exitCode, 2);
    // The refusal says how to give one, on the command line or for good.
    EXPECT_EQ(times.err,
              "tidewell: --moon-times: no place: give --place, or save one with L on the sky page "
              "(S on the true Moon's chart)\n");
}

TEST_F(TidewellSky, MoonTimesInEachFormat) {
    // The list ends with --format itself, so the lambda below has only to append the value; an
    // option added after it would be taken for the format.
    const std::vector<std::string> args{"--true-moon", "--moon-times", "3",
                                        "--date",      "2026-03-02",   "--format"};
    // Works on a copy of the arguments, since appending to the shared list would leave one
    // format's name in the next run's command line.
    auto format = [&](const char* name) {
        std::vector<std::string> withFormat = args;
        withFormat.emplace_back(name);
        return runInZone("Australia/Sydney", withFormat);
    };
    const testkit::ProgramResult text = format("text");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The dash is a day without a transit. Transits come about 24 h 50 min apart, so the one
    // before 00:25 on the 3rd fell late on the 1st, and the 2nd has none.
    EXPECT_NE(text.out.find("2026-03-02   18:52     -         05:00     06:43     19:31"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("2026-03-03   19:21     00:25     06:06     06:44     19:29"),
              std::string::npos)
        << text.out;
    const testkit::ProgramResult csv = format("csv");
    EXPECT_NE(csv.out.find("2026-03-03,2026-03-03T19:21:00+11:00,2026-03-03T00:25:00+11:00,"),
              std::string::npos)
        << csv.out;
    const nlohmann::json json = nlohmann::json::parse(format("json").out);
    // Three days from 2 March, so index 0 is the 2nd, whose dash in the text is null here, and
    // index 1 is the 3rd.
    ASSERT_EQ(json.size(), 3u);
    EXPECT_TRUE(json[0]["transit"].is_null());
    EXPECT_EQ(json[1]["moonset"], "2026-03-03T06:06:00+11:00");
    const testkit::ProgramResult ics = format("ics");
    // iCalendar ends its lines with CR LF, so the carriage returns are part of what is checked.
    EXPECT_TRUE(ics.out.starts_with("BEGIN:VCALENDAR\r\n"));
    EXPECT_NE(ics.out.find("SUMMARY:Moonrise\r\n"), std::string::npos);
    // 19:21 AEDT is 08:21 UT.
    EXPECT_NE(ics.out.find("DTSTART:20260303T082100Z\r\n"), std::string::npos);
}

// Text shows a year as the chart does, its columns under their heads, and JSON keeps the
// expanded year of ISO 8601.
TEST_F(TidewellSky, MoonTimesRunToTheTrueMoonsEdgesWithTheChartsYears) {
    // Each case starts a table of two days. The row is the second day as the text shows it, the
    // JSON date is the first day. The padding brings each row's start to 13 characters: ten and
    // three spaces for 3000-12-31, eleven and two for -1999-01-02. The year typed as -44 comes out
    // as -0044 in text and -000044 in JSON.
    const struct {
        const char* date;
        const char* row;
        const char* jsonDate;
    } cases[] = {
        {"3000-12-30", "3000-12-31   ", "3000-12-30"},
        {"-1999-01-01", "-1999-01-02  ", "-001999-01-01"},
        {"-44-03-14", "-0044-03-15  ", "-000044-03-14"},
    };
    for (const auto& [date, row, jsonDate] : cases) {
        const std::vector<std::string> args{"--true-moon", "--moon-times", "2",  "--date",
                                            date,          "--place",      "0,0"};
        const testkit::ProgramResult text = runInZone("UTC", args);
        ASSERT_EQ(text.exitCode, 0) << text.err;
        // Both positions are those of the newline before the line, so offsets counted from them
        // can be compared directly.
        const std::size_t head = text.out.find("\nDate ");
        const std::size_t rowAt = text.out.find(std::string("\n") + row);
        ASSERT_NE(rowAt, std::string::npos) << text.out;
        // The moonrise column starts where its head does.
        const std::size_t moonrise = text.out.find("Moonrise", head) - head;
        // The row begins one past rowAt, so the search starts on the last space of its padding and
        // stops at the first character of the next cell. A 13-character start puts that at offset
        // 14. A dash for a day without a moonrise would count just as well as a time.
        EXPECT_EQ(text.out.find_first_not_of(' ', rowAt + std::strlen(row)) - rowAt, moonrise)
            << text.out;
        std::vector<std::string> json = args;
        json.insert(json.end(), {"--format", "json"});
        // Element 0 is the day the table was asked to start with, not the second day that the text
        // check looks for.
        EXPECT_EQ(nlohmann::json::parse(runInZone("UTC", json).out)[0]["date"], jsonDate);
    }
}

// The next lunar eclipse of --facts has its year as the title has it; JSON its ISO form.
TEST_F(TidewellSky, FactsNameAnEclipseBeforeYear0WithTheTitlesYear) {
    const std::vector<std::string> args{"--true-moon", "--facts", "--date",
                                        "-1999-01-10", "--place", "0,0"};
    const testkit::ProgramResult text = runInZone("UTC", args);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The title writes the year after a comma and without padding, and the eclipse line must show
    // the same -1999 rather than the six-digit year of the JSON.
    EXPECT_NE(text.out.find("10 January,-1999\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\nNext lunar eclipse: -1999-06-09 "), std::string::npos) << text.out;
    std::vector<std::string> json = args;
    json.insert(json.end(), {"--format", "json"});
    // A null eclipse cannot be converted to a string and throws here, so the test cannot pass
    // without one.
    const std::string greatest =
        nlohmann::json::parse(runInZone("UTC", json).out)["sky"]["nextLunarEclipse"]["greatest"];
    EXPECT_TRUE(greatest.starts_with("-001999-06-09T")) << greatest;
}

// The last days of the true Moon's years: the facts name no full moon or eclipse that the
// lists and F do not reach, in text and JSON alike.
TEST_F(TidewellSky, TheFactsKnowNothingPastTheLastYearThatTheListsRefuse) {
    const std::vector<std::string> facts{"--true-moon", "--facts", "--date", "3000-12-31"};
    const testkit::ProgramResult text = runInZone("Europe/Berlin", facts);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The facts still succeed on the very last day; only the values that would lie beyond it are
    // replaced by this wording.
    EXPECT_NE(text.out.find("\nDays to the full moon: none before the end of 3000\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\nNext lunar eclipse: none before the end of 3000\n"),
              std::string::npos)
        << text.out;
    std::vector<std::string> asJson = facts;
    asJson.insert(asJson.end(), {"--format", "json"});
    const testkit::ProgramResult json = runInZone("Europe/Berlin", asJson);
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const nlohmann::json read = nlohmann::json::parse(json.out);
    // The JSON holds the answer twice: the top-level value repeats the text's words, and the one
    // under "numbers" is null, so a reader of numbers never meets a string there.
    EXPECT_EQ(read["daysToFullMoon"], "none before the end of 3000");
    EXPECT_TRUE(read["numbers"]["daysToFullMoon"].is_null());
    EXPECT_TRUE(read["sky"]["nextLunarEclipse"].is_null());
    // The list has nothing to give for the same date, so it is refused where the facts go on.
    const testkit::ProgramResult list =
        runInZone("Europe/Berlin", {"--true-moon", "--full-moons", "1", "--date", "3000-12-31"});
    EXPECT_EQ(list.exitCode, 2);
    // A date whose full moon is the last one still counts the days to it.
    const testkit::ProgramResult before =
        runInZone("Europe/Berlin", {"--true-moon", "--facts", "--date", "3000-11-20"});
    // 20 November and 13 days is 3 December. The full moon after that comes about 29.5 days later,
    // in the first days of 3001, which is why 31 December has none left.
    EXPECT_NE(before.out.find("\nDays to the full moon: 13\n"), std::string::npos) << before.out;
}

// --png --month writes the month page that M shows, pixel for pixel.
TEST_F(TidewellSky, TheMonthPageAsAPicture) {
    // The C locale's week starts on Monday.
    const testkit::ProgramResult result = runWithEnvironment(
        {"TZ=Australia/Sydney", "LC_ALL=C"},
        {"--true-moon", "--month", "--date", "2026-03-03", "--png", "month.png", "--scale", "1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The expected page is drawn in the test's own process with the settings the program should
    // find for itself: the place from the zone, the southern view from that place, and Monday from
    // the C locale.
    const auto shown = tidewell::monthPicture(
        2026, 3, {2027, 1, 4, 12, 0, 0, 0},
        {tidewell::placeOfZone("Australia/Sydney"), tidewell::View::south,
         tidewell::Weekday::monday, tidewell_test::zoneNamed("Australia/Sydney")});
    // The scale must match the --scale 1 of the run, and the text pair must match what the program
    // writes, because whole files are compared and not only their pixels.
    const hosts::PngBytes expected = hosts::encodeFramePng(
        shown->page, 1, shown->palette, hosts::PngText{"Moon model", "true Moon"});
    ASSERT_TRUE(expected);
    // The program was given a bare file name, so the picture lands in the test's folder, where it
    // is read back.
    EXPECT_EQ(testkit::fileText(dir / "month.png"),
              std::string(expected.value().begin(), expected.value().end()));
}

// The new moon of 19 March 2026 fell at 01:23 UT, so local noon of the next day in UTC is
// 34 hours and some minutes after it.
TEST_F(TidewellSky, TheAgeOfOneDayIsInTheSingular) {
    // From 01:23 on the 19th to 12:00 on the 20th is 34 h 37 min, that is one day and 10 h 37 min.
    // The line says 10 hours, so the minutes are dropped and not rounded up to 11.
    const testkit::ProgramResult result =
        runInZone("UTC", {"--true-moon", "--facts", "--date", "2026-03-20", "--place", "0,0"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\nAge: 1 day 10 hours since the new moon\n"), std::string::npos)
        << result.out;
}

// The two answers differ in shape: a known place takes a heading, the place and its source on
// lines of their own, while a missing one is told in a single line.
TEST_F(TidewellSky, TheHelpNamesThePlaceOfTheTimeZone) {
    const testkit::ProgramResult sydney = runInZone("Australia/Sydney", {"--help"});
    EXPECT_NE(sydney.out.find("\nThe true Moon's place here (--place gives another):\n"
                              "  Sydney, 33.87S, 151.22E\n"
                              "  from the time zone Australia/Sydney\n"),
              std::string::npos)
        << sydney.out;
    const testkit::ProgramResult utc = runInZone("UTC", {"--help"});
    EXPECT_NE(utc.out.find("The true Moon's place here: none, as the time zone has none; give "
                           "--place.\n"),
              std::string::npos)
        << utc.out;
}

// A place as map programs copy it, a space after the comma, is the place without the space.
TEST_F(TidewellSky, APlaceWithASpaceAfterItsCommaIsTaken) {
    const std::vector<std::string> facts{"--true-moon", "--facts", "--date", "2026-03-03"};
    std::vector<std::string> spaced = facts;
    // The value is one argument with the space inside it, as a shell would pass it when quoted.
    spaced.insert(spaced.end(), {"--place", "-33.87, 151.21"});
    std::vector<std::string> joined = facts;
    joined.insert(joined.end(), {"--place", "-33.87,151.21"});
    const testkit::ProgramResult withSpace = runInZone("Australia/Sydney", spaced);
    ASSERT_EQ(withSpace.exitCode, 0) << withSpace.err;
    // The zone's own place is at 151.22E and the one given at 151.21E, so the longitude as well as
    // the source in brackets shows that --place was used.
    EXPECT_NE(withSpace.out.find("Place: 33.87S, 151.21E (--place)\n"), std::string::npos)
        << withSpace.out;
    // The whole output is compared, so the space may not alter a time or the way the place is
    // written either.
    EXPECT_EQ(withSpace.out, runInZone("Australia/Sydney", joined).out);
}

// A coordinate of thousands of digits is a number far out of range, and said to be so, with
// the start of it quoted.
TEST_F(TidewellSky, AThousandsOfDigitsLatitudeIsOutOfRange) {
    const std::string digits(5000, '7');
    // The quote keeps the first 40 characters of the argument, here all digits, and puts an
    // ellipsis for the rest, so the comma and the longitude are no longer seen in it.
    expectRefused(
        {{"--true-moon", "--facts", "--place", digits + ",0"},
         "--place '" + digits.substr(0, 40) + "\u2026': the latitude must be from -90 to 90"});
    // The 40 characters count from the start of the whole value: "0, -" takes four, which leaves
    // 36 digits of the longitude.
    expectRefused({{"--true-moon", "--moon-times", "2", "--place", "0, -" + digits},
                   "--place '0, -" + digits.substr(0, 36) +
                       "\u2026': the longitude must be from -180 to 180"});
}

// Takes its command line and message from the table below, so each row runs and fails as a test of
// its own.
class TidewellSkyRefusals : public TidewellSky, public testing::WithParamInterface<RefusalCase> {};

TEST_P(TidewellSkyRefusals, AreOneLineAndExitCode2) {
    expectRefused(GetParam());
}

// A new refusal needs only a new row: the arguments, then the message without the "tidewell: " in
// front. The edges are worth keeping exact. Three days from 3000-12-30 would end on 1 January 3001
// and are refused, while two days from the same date are accepted in the test of the table's
// edges. A calendar file from 0-12-31 is refused although its second day is in the year 1, since
// the first day decides.
INSTANTIATE_TEST_SUITE_P(
    Sky, TidewellSkyRefusals,
    testing::Values(
        RefusalCase{{"--true-moon", "--facts", "--place", "north"},
                    "--place 'north': a place is LAT,LON in degrees, north and east positive, such "
                    "as -33.87,151.21 or 33.87S,151.21E"},
        RefusalCase{{"--true-moon", "--facts", "--place", "91,0"},
                    "--place '91,0': the latitude must be from -90 to 90"},
        RefusalCase{{"--true-moon", "--facts", "--place", "0,181"},
                    "--place '0,181': the longitude must be from -180 to 180"},
        RefusalCase{{"--facts", "--place", "0,0"}, "--place goes with --true-moon only"},
        RefusalCase{{"--true-moon", "--view", "east"}, "--view 'east': the view is north or south"},
        RefusalCase{{"--true-moon", "--moon-times", "0"},
                    "--moon-times '0': the count is a whole number from 1 to 1000000"},
        RefusalCase{{"--true-moon", "--moon-times", "2", "--format", "xml"},
                    "--format 'xml': the format is text, csv, ics or json"},
        RefusalCase{{"--true-moon", "--moon-times", "3", "--date", "3000-12-30", "--place", "0,0"},
                    "--moon-times 3: the table would pass the year 3000, with which the true "
                    "Moon ends"},
        RefusalCase{{"--true-moon", "--moon-times", "2", "--date", "-1999-01-01", "--place", "0,0",
                     "--format", "ics"},
                    "--format ics: the table starts in the year -1999, and iCalendar files hold "
                    "the years 1 to 9999 only"},
        RefusalCase{{"--true-moon", "--moon-times", "2", "--date", "0-12-31", "--place", "0,0",
                     "--format", "ics"},
                    "--format ics: the table starts in the year 0, and iCalendar files hold "
                    "the years 1 to 9999 only"},
        RefusalCase{{"--true-moon", "--moon-times", "2", "--format"},
                    "--format needs text, csv, ics or json"},
        RefusalCase{{"--true-moon", "--moon-times", "2", "--pixels", "crisp"},
                    "--pixels does not go with --moon-times"},
        RefusalCase{{"--true-moon", "--facts", "--sky"}, "--sky goes with --png only"},
        RefusalCase{{"--true-moon", "--facts", "--month"}, "--month goes with --png only"},
        RefusalCase{{"--month", "--png", "x.png", "--date", "2026-03-03"},
                    "--month goes with --true-moon only"},
        RefusalCase{{"--true-moon", "--sky", "--month", "--png", "x.png", "--date", "2026-03-03"},
                    "--month does not go with --sky"},
        RefusalCase{{"--sky", "--png", "x.png", "--date", "2026-03-03"},
                    "--sky goes with --true-moon only"},
        // The full-moon list is of the whole Earth's instants, and the table sees no view.
        RefusalCase{{"--true-moon", "--full-moons", "3", "--place", "0,0"},
                    "--place does not go with --full-moons"},
        RefusalCase{{"--true-moon", "--full-moons", "3", "--view", "south"},
                    "--view does not go with --full-moons"},
        RefusalCase{{"--true-moon", "--view", "north", "--moon-times", "2"},
                    "--view does not go with --moon-times"}),
    testkit::refusalCaseName);

// The place saved with L on the sky page, in a settings folder of the test's own.
class TidewellSavedPlace : public TidewellSky {
  protected:
    // Binary mode writes line ends and zero bytes just as given. The stream is a temporary, closed
    // at the end of its statement, so the file is complete before a program reads it. Opening it
    // again empties it, which lets a loop save one text after another.
    void save(const std::string& text) {
        std::filesystem::create_directories(settings_.path() / "tidewell");
        std::ofstream(settings_.path() / "tidewell" / "place", std::ios::binary) << text;
    }
    // UTC has no place of its own, so a place in the output can only come from the saved file or
    // from --place.
    testkit::ProgramResult runSaved(std::vector<std::string> args) {
        return runWithEnvironment({"TZ=UTC", "XDG_CONFIG_HOME=" + settings_.path().string()},
                                  std::move(args));
    }
    // Builds the complete warning, with its final newline, so that comparing it with all of the
    // error text also catches a second line.
    std::string warningFor(const std::string& reason) const {
        return "tidewell: the saved place in " +
               (settings_.path() / "tidewell" / "place").string() + " is passed over: " + reason +
               "\n";
    }
    // GoogleTest makes a new fixture object for each test, so a place saved in one test is never
    // found by another.
    testkit::ScratchDir settings_{"settings"};
};

TEST_F(TidewellSavedPlace, IsUsedByEveryModeWithoutPlace) {
    // The file holds four decimals where the output shows two and a letter for the hemisphere, so
    // the lines below also check the conversion.
    save("-33.8700,151.2100\n");
    const testkit::ProgramResult facts =
        runSaved({"--true-moon", "--facts", "--date", "2026-03-03"});
    ASSERT_EQ(facts.exitCode, 0) << facts.err;
    EXPECT_NE(facts.out.find("\nPlace: 33.87S, 151.21E (your saved place)\n"), std::string::npos)
        << facts.out;
    // The saved place does not change the clock: the times stay in the run's zone, and 19:21 in
    // Sydney's summer time is 08:21 UTC.
    EXPECT_NE(facts.out.find("\nMoonrise: 08:21 UTC\n"), std::string::npos) << facts.out;
    const testkit::ProgramResult times =
        runSaved({"--true-moon", "--moon-times", "1", "--date", "2026-03-03"});
    ASSERT_EQ(times.exitCode, 0) << times.err;
    EXPECT_TRUE(times.out.starts_with("Moon and Sun at 33.87S, 151.21E (your saved place)"))
        << times.out;
    const testkit::ProgramResult help = runSaved({"--help"});
    EXPECT_NE(help.out.find("\nThe true Moon's place here (--place gives another):\n"
                            "  33.87S, 151.21E\n  your saved place (L on the sky page sets it)\n"),
              std::string::npos)
        << help.out;
    // The three error texts are joined, so one check shows that a good file brings no warning in
    // any of the runs.
    EXPECT_EQ(facts.err + times.err + help.err, "");
}

// The saved file is a good one, so only the precedence of the option can explain the result. It
// also shows that 0,0 counts as a place given, written as north and east, and not as none.
TEST_F(TidewellSavedPlace, GivesWayToPlace) {
    save("-33.8700,151.2100\n");
    const testkit::ProgramResult facts =
        runSaved({"--true-moon", "--facts", "--date", "2026-03-03", "--place", "0,0"});
    ASSERT_EQ(facts.exitCode, 0) << facts.err;
    EXPECT_NE(facts.out.find("\nPlace: 0.00N, 0.00E (--place)\n"), std::string::npos) << facts.out;
}

// A bad file is passed over with one warning line, and the run goes on as without it.
TEST_F(TidewellSavedPlace, ABadFileIsPassedOverWithOneWarning) {
    // The 10000 digits are refused for their length before they are read as a latitude, unlike the
    // 5000 given to --place above. In the last case \000 is a zero byte and the 2 after it a digit
    // of its own, which makes five characters; without the explicit length the string would end at
    // the zero byte, after "1,".
    const std::pair<std::string, std::string> cases[] = {
        {"Sydney\n",
         "a place is LAT,LON in degrees, north and east positive, such as "
         "-33.87,151.21 or 33.87S,151.21E"},
        {"95,0\n", "the latitude must be from -90 to 90"},
        {"1,2\n3,4\n", "it holds more than one line"},
        {std::string(10000, '7'), "it is longer than a setting"},
        {std::string("1,\0002\n", 5),
         "a place is LAT,LON in degrees, north and east positive, "
         "such as -33.87,151.21 or 33.87S,151.21E"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        save(text);
        const testkit::ProgramResult facts =
            runSaved({"--true-moon", "--facts", "--date", "2026-03-03"});
        // These checks do not stop the loop, so one bad text that goes wrong still lets the others
        // be tried, and the trace tells which it was.
        EXPECT_EQ(facts.exitCode, 0);
        EXPECT_EQ(facts.err, warningFor(reason));
        EXPECT_NE(facts.out.find("\nPlace: no place: give --place\n"), std::string::npos);
    }
    // The mean month sees from no place and reads none.
    const testkit::ProgramResult mean = runSaved({"--facts", "--date", "2026-03-03"});
    EXPECT_EQ(mean.exitCode, 0);
    // The bad file of the last case is still in the folder, so an empty error text means that it
    // was not read.
    EXPECT_EQ(mean.err, "");
}

}  // namespace
