// SPDX-License-Identifier: MIT
// The real tidewell program's local times: local mean time to the nearest minute, a time zone
// that cannot be found said once on standard error, and each local date as the zone has it:
// its own midnights, the dates that a zone skipped, the last seconds before midnight, and
// --time as the clock read on the date.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "testkit/built_program.hpp"

namespace {

class TidewellLocalTime : public testkit::BuiltProgramTest {
  protected:
    TidewellLocalTime() : BuiltProgramTest("tidewell") {}
};

// The full moon of 11 March 1800 is at 06:00:05 UT, so at 06:53:33 of Berlin's local mean time
// (53 minutes 28 seconds ahead of UT): 06:54 to the nearest minute, where rounding the minute
// of UT first, or cutting the seconds off, gives 06:53.  In Kathmandu (5 h 41 min 16 s ahead)
// it is 11:41:21.
TEST_F(TidewellLocalTime, LocalMeanTimeIsRoundedOnceFromTheExactInstant) {
    struct Case {
        const char* zone = "";
        const char* line = "";
    };
    const Case cases[] = {
        {"Europe/Berlin", "Full Moon -  11  March  1800  at 06:54 LMT\n"},
        {"Asia/Kathmandu", "Full Moon -  11  March  1800  at 11:41 LMT\n"},
    };
    for (const Case& c : cases) {
        const testkit::ProgramResult result =
            runInZone(c.zone, {"--true-moon", "--full-moons", "1", "--date", "1800-03-01"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, c.line) << c.zone;
        EXPECT_EQ(result.err, "") << c.zone;
    }
}

const std::vector<std::string> trueMoonList = {"--true-moon", "--full-moons", "3", "--date",
                                               "2026-03-01"};
const std::vector<std::string> trueMoonFacts = {"--true-moon", "--facts", "--date", "2026-03-01"};

// A zone that the system does not have: the times are those of UTC, as before, and one line
// on standard error names the zone and says so.
TEST_F(TidewellLocalTime, AZoneThatIsNotFoundIsSaidOnce) {
    const testkit::ProgramResult utc = runInZone("UTC", trueMoonList);
    ASSERT_EQ(utc.exitCode, 0) << utc.err;
    for (const std::string zone : {"garbage", ":/nonexistent", "Europe/Nowhere"}) {
        const testkit::ProgramResult result = runInZone(zone, trueMoonList);
        EXPECT_EQ(result.exitCode, 0) << zone;
        EXPECT_EQ(result.err, "tidewell: time zone '" + zone + "' not found; times are in UTC\n");
        // The same times as in UTC, and named UTC too.
        EXPECT_EQ(result.out, utc.out) << zone;
    }
    // A name of thousands of letters is cut short in the warning, and never labels a time.
    const testkit::ProgramResult longName = runInZone(std::string(5000, 'x'), trueMoonList);
    EXPECT_LT(longName.err.size(), 200U);
    EXPECT_EQ(longName.out, utc.out);
}

// The zones that are found, by name, by file and as a rule, and the empty TZ that means UTC.
TEST_F(TidewellLocalTime, ZonesThatAreFoundAreNotWarnedAbout) {
    for (const std::string zone :
         {"", "UTC", "Europe/Berlin", ":Europe/Berlin", "/usr/share/zoneinfo/Asia/Kolkata",
          "CET-1CEST,M3.5.0,M10.5.0/3", "<+0530>-5:30"}) {
        const testkit::ProgramResult result = runInZone(zone, trueMoonList);
        EXPECT_EQ(result.exitCode, 0) << zone;
        EXPECT_EQ(result.err, "") << zone;
    }
}

// The names of the database's variants of a zone find the place of the zone they name.
TEST_F(TidewellLocalTime, PosixAndRightZonesFindTheirPlace) {
    const testkit::ProgramResult plain = runInZone("Australia/Sydney", trueMoonFacts);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_NE(plain.out.find("Place: Sydney"), std::string::npos) << plain.out;
    for (const std::string zone : {"posix/Australia/Sydney", "right/Australia/Sydney"}) {
        const testkit::ProgramResult result = runInZone(zone, trueMoonFacts);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "") << zone;
        EXPECT_EQ(result.out, plain.out) << zone;
    }
}

// The clocks of Santiago jump from 24:00 on 4 September 2027 to 01:00 on the 5th: the 4th is
// a whole day, with its moonset at 23:09.
TEST_F(TidewellLocalTime, ADayRunsToTheRealMidnightWhereTheClocksJumpThere) {
    const testkit::ProgramResult result =
        runInZone("America/Santiago", {"--true-moon", "--moon-times", "2", "--date", "2027-09-04"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("2027-09-04   08:58     15:59     23:09"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("2027-09-05   10:35     17:51     -  "), std::string::npos)
        << result.out;
}

// 31 December 1994 did not happen in Kiritimati: the table says so in one line, and the days
// around it are whole days; the files leave it out.
TEST_F(TidewellLocalTime, ADateThatTheZoneSkippedHasNoRow) {
    const std::vector<std::string> days = {"--true-moon", "--moon-times", "3", "--date",
                                           "1994-12-30"};
    const testkit::ProgramResult text = runInZone("Pacific/Kiritimati", days);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out.substr(text.out.find("1994-12-30")),
              "1994-12-30   04:45     10:57     17:09     06:31     18:33     3.5\n"
              "31 December 1994 did not happen in Pacific/Kiritimati\n"
              "1995-01-01   05:48     12:00     18:12     06:32     18:33     0.5\n");
    std::vector<std::string> json = days;
    json.insert(json.end(), {"--format", "json"});
    const testkit::ProgramResult list = runInZone("Pacific/Kiritimati", json);
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out.find("1994-12-31"), std::string::npos) << list.out;
    EXPECT_TRUE(list.out.ends_with("}\n]\n")) << list.out;
    // A list whose last date was skipped still closes.
    std::vector<std::string> endsSkipped = {"--true-moon", "--moon-times", "2",   "--date",
                                            "1994-12-30",  "--format",     "json"};
    const testkit::ProgramResult ends = runInZone("Pacific/Kiritimati", endsSkipped);
    EXPECT_TRUE(ends.out.ends_with("}\n]\n")) << ends.out;
    EXPECT_EQ(ends.out.find("},\n]"), std::string::npos) << ends.out;
}

TEST_F(TidewellLocalTime, TheFactsOfASkippedDateSayItDidNotHappen) {
    for (const auto& [zone, date, line] :
         {std::tuple{"Pacific/Kiritimati", "1994-12-31", "31 December 1994"},
          std::tuple{"Pacific/Apia", "2011-12-30", "30 December 2011"},
          std::tuple{"Pacific/Kwajalein", "1993-08-21", "21 August 1993"}}) {
        const testkit::ProgramResult result =
            runInZone(zone, {"--true-moon", "--facts", "--date", date});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find(std::string("Date: ") + line + " did not happen in " + zone),
                  std::string::npos)
            << result.out;
        EXPECT_EQ(result.out.find("Moonrise"), std::string::npos) << result.out;
    }
}

// New York's moonrise of 22 May 2000 is at 23:59:35 EDT: on the 22nd, at 23:59, in the table,
// the CSV and the JSON alike.
TEST_F(TidewellLocalTime, TheLastSecondsBeforeMidnightStayInTheirDay) {
    const std::vector<std::string> days = {"--true-moon", "--moon-times", "2",           "--date",
                                           "2000-05-22",  "--place",      "40.71,-74.01"};
    const testkit::ProgramResult text = runInZone("America/New_York", days);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("2000-05-22   23:59 "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("2000-05-23   -  "), std::string::npos) << text.out;
    for (const char* format : {"csv", "json"}) {
        std::vector<std::string> args = days;
        args.insert(args.end(), {"--format", format});
        const testkit::ProgramResult result = runInZone("America/New_York", args);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find("2000-05-22T23:59:00-04:00"), std::string::npos) << format;
        EXPECT_EQ(result.out.find("2000-05-23T00:00:00-04:00"), std::string::npos) << format;
    }
}

// --time is the clock on the date: on the day the clocks go forward 12:00 is 12:00 BST, a
// time that the clocks jumped over is refused, and one they showed twice is the first.
TEST_F(TidewellLocalTime, TimeIsTheClockOnTheDate) {
    const auto facts = [this](const std::string& date, const std::string& time) {
        return runInZone("Europe/London",
                         {"--true-moon", "--facts", "--date", date, "--time", time});
    };
    const testkit::ProgramResult noon = facts("2027-03-28", "12:00:00");
    ASSERT_EQ(noon.exitCode, 0) << noon.err;
    EXPECT_NE(noon.out.find("Lit: 65.0%"), std::string::npos) << noon.out;
    const testkit::ProgramResult gap = facts("2027-03-28", "01:30:00");
    EXPECT_EQ(gap.exitCode, 2);
    EXPECT_EQ(gap.out, "");
    EXPECT_EQ(gap.err.substr(0, gap.err.find('\n')),
              "tidewell: --time 01:30:00: there was no such time on 28 March 2027 in "
              "Europe/London, whose clocks went from 01:00 to 02:00");
    const testkit::ProgramResult twice = facts("2027-10-31", "01:30:00");
    ASSERT_EQ(twice.exitCode, 0) << twice.err;
    EXPECT_NE(twice.out.find("Time: 01:30 BST, the first time: the clocks went back over it"),
              std::string::npos)
        << twice.out;
    const testkit::ProgramResult once = facts("2027-10-30", "01:30:00");
    EXPECT_EQ(once.out.find("Time:"), std::string::npos) << once.out;
}

// Santiago's local mean time of 1850 is 4 h 42 min 45 s behind UT: the machine-readable times
// write the text's local minute with the offset rounded with it, -04:43, which gives each
// instant to the minute where -04:42 would put it 45 s off.
TEST_F(TidewellLocalTime, MachineReadableTimesGiveTheInstantToTheMinute) {
    const std::vector<std::string> day = {"--true-moon", "--moon-times", "1", "--date",
                                          "1850-06-01"};
    const testkit::ProgramResult text = runInZone("America/Santiago", day);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("1850-06-01   22:56 "), std::string::npos) << text.out;
    for (const char* format : {"csv", "json"}) {
        std::vector<std::string> args = day;
        args.insert(args.end(), {"--format", format});
        const testkit::ProgramResult result = runInZone("America/Santiago", args);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find("1850-06-01T22:56:00-04:43"), std::string::npos) << format;
        EXPECT_EQ(result.out.find("-04:42"), std::string::npos) << format;
    }
}

// The mean month has no times of day, so the zone does not matter to it.
TEST_F(TidewellLocalTime, TheMeanMonthSaysNothingOfTheZone) {
    const testkit::ProgramResult result =
        runInZone("garbage", {"--full-moons", "3", "--date", "2026-03-01"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
}

}  // namespace
