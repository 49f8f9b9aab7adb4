// SPDX-License-Identifier: MIT
// The real tidewell program's local times: local mean time to the nearest minute, and a time
// zone that cannot be found said once on standard error.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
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

// The list's lines cut after their minute, " at 20:17".
std::string withoutZoneNames(const std::string& list) {
    std::string cut;
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(" at ");
        cut += line.substr(0, at == std::string::npos ? at : at + 9) + "\n";
    }
    return cut;
}

const std::vector<std::string> trueMoonList = {"--true-moon", "--full-moons", "3", "--date",
                                               "2026-03-01"};

// A zone that the system does not have: the times are those of UTC, as before, and one line
// on standard error names the zone and says so.
TEST_F(TidewellLocalTime, AZoneThatIsNotFoundIsSaidOnce) {
    const testkit::ProgramResult utc = runInZone("UTC", trueMoonList);
    ASSERT_EQ(utc.exitCode, 0) << utc.err;
    for (const std::string zone : {"garbage", ":/nonexistent", "Europe/Nowhere"}) {
        const testkit::ProgramResult result = runInZone(zone, trueMoonList);
        EXPECT_EQ(result.exitCode, 0) << zone;
        EXPECT_EQ(result.err, "tidewell: time zone '" + zone + "' not found; times are in UTC\n");
        // The same minutes as in UTC, under whatever name the C library gives the zone.
        EXPECT_EQ(withoutZoneNames(result.out), withoutZoneNames(utc.out)) << zone;
    }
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

// The mean month has no times of day, so the zone does not matter to it.
TEST_F(TidewellLocalTime, TheMeanMonthSaysNothingOfTheZone) {
    const testkit::ProgramResult result =
        runInZone("garbage", {"--full-moons", "3", "--date", "2026-03-01"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
}

}  // namespace
