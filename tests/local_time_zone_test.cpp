// SPDX-License-Identifier: MIT
// Local dates and clock times through real zones of the system's database: the change days of
// summer time, clocks that jump at midnight, half-hour changes, dates that a zone skipped,
// offsets of quarter hours and the local mean time before standard time.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"
#include "hosts/local_time/zone_files.hpp"
#include "local_time/local_day.hpp"
#include "local_time/posix_rules.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using local_time::ClockTimeKind;
using tidewell_test::zoneNamed;

// Checks zone arithmetic against instants worked out without the zone code: serialOf turns a Date
// into a day serial, ut adds a UT clock time to it, and the tables hold the results to expect. The
// first tests go from a date to its instants and back, the next from an instant to its clock and
// from a clock time to its instant. The last ones check which rules and file bytes are refused,
// and how a zone is chosen, with UTC as the fallback. The tests share no state, so they may run in
// any order.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

std::int64_t serialOf(const Date& date) {
    // Date holds the year first, while the calendar takes the day first. All three are ints, so a
    // swapped pair would still compile.
    return calendar::dateToDaySerial(date.day, date.month, date.year);
}

// An instant written as its UT date and time.
std::int64_t ut(const Date& date, int hour, int minute = 0, int second = 0) {
    // Plain sums, with no zone involved: ut({2027, 10, 30}, 23) is 23 * 3600 = 82800 seconds after
    // the UT midnight of 30 October.
    return calendar::unixSecondsOfDaySerial(serialOf(date)) + hour * 3600 + minute * 60 + second;
}

// Typed as 64 bits, so that products such as 24 * hours match the type of the instants and lengths
// they are compared with.
constexpr std::int64_t hours = 3600;

// Each date from its midnight to the next, in UT, and so its length.
TEST(LocalDay, ADateRunsFromItsOwnMidnightToTheNext) {
    // Start and length are given apart, since a wrong offset moves the start while a missed change
    // spoils only the length.
    struct Case {
        const char* zone = "";
        Date date;
        std::int64_t startUt = 0;
        std::int64_t lengthSeconds = 0;
    };
    // London's 31 October 2027 begins in summer time, an hour ahead, so at 23:00 UT on the 30th,
    // and lasts 25 hours as the clocks go back. Lord Howe changes by half an hour: its 3 October
    // starts at 13:30 UT the day before (10:30 ahead) and has 23 and a half hours.
    const Case cases[] = {
        {"Europe/London", {2027, 3, 27}, ut({2027, 3, 27}, 0), 24 * hours},
        {"Europe/London", {2027, 3, 28}, ut({2027, 3, 28}, 0), 23 * hours},
        {"Europe/London", {2027, 10, 31}, ut({2027, 10, 30}, 23), 25 * hours},
        {"Europe/Berlin", {2027, 3, 28}, ut({2027, 3, 27}, 23), 23 * hours},
        {"Europe/Berlin", {2027, 10, 31}, ut({2027, 10, 30}, 22), 25 * hours},
        // The clocks jump from 24:00 to 01:00: the 5th begins at 01:00, the 4th is whole.
        {"America/Santiago", {2027, 9, 4}, ut({2027, 9, 4}, 4), 24 * hours},
        {"America/Santiago", {2027, 9, 5}, ut({2027, 9, 5}, 4), 23 * hours},
        // ...and back from 24:00 to 23:00, which the 3rd has twice.
        {"America/Santiago", {2027, 4, 3}, ut({2027, 4, 3}, 3), 25 * hours},
        {"America/Havana", {2027, 3, 14}, ut({2027, 3, 14}, 5), 23 * hours},
        {"America/Havana", {2027, 3, 13}, ut({2027, 3, 13}, 5), 24 * hours},
        {"America/Havana", {2027, 11, 7}, ut({2027, 11, 7}, 4), 25 * hours},
        {"Australia/Lord_Howe", {2027, 10, 3}, ut({2027, 10, 2}, 13, 30), 23 * hours + 1800},
        {"Australia/Lord_Howe", {2027, 4, 4}, ut({2027, 4, 3}, 13), 24 * hours + 1800},
        {"Asia/Kathmandu", {2027, 1, 1}, ut({2026, 12, 31}, 18, 15), 24 * hours},
        // Local mean time, 53 min 28 s ahead of UT.
        {"Europe/Berlin", {1850, 6, 1}, ut({1850, 5, 31}, 23, 6, 32), 24 * hours},
        // The days before the dates that were skipped are whole days.
        {"Pacific/Kiritimati", {1994, 12, 30}, ut({1994, 12, 30}, 10), 24 * hours},
        {"Pacific/Kiritimati", {1995, 1, 1}, ut({1994, 12, 31}, 10), 24 * hours},
        {"Pacific/Apia", {2011, 12, 29}, ut({2011, 12, 29}, 10), 24 * hours},
        {"Pacific/Kwajalein", {1993, 8, 20}, ut({1993, 8, 20}, 12), 24 * hours},
    };
    for (const Case& c : cases) {
        const std::optional<local_time::LocalDay> day =
            local_time::localDayOf(zoneNamed(c.zone), serialOf(c.date));
        // The lines below dereference the optional, so a date without a day has to end the test
        // here.
        ASSERT_TRUE(day) << c.zone << " " << c.date.year << "-" << c.date.month;
        EXPECT_EQ(day->startUnix, c.startUt) << c.zone << " " << c.date.month << "/" << c.date.day;
        EXPECT_EQ(day->lengthSeconds(), c.lengthSeconds)
            << c.zone << " " << c.date.month << "/" << c.date.day;
    }
}

// These zones moved across the date line by 24 hours, from behind UT to ahead of it. The clock
// went from the end of one date straight to the start of the next but one.
TEST(LocalDay, ADateThatTheZoneSkippedHasNoInstants) {
    struct Case {
        const char* zone = "";
        Date date;
    };
    // Kiritimati went from 10 hours behind UT to 14 ahead, so 30 December 1994 was followed by 1
    // January 1995.
    for (const Case& c :
         {Case{"Pacific/Kiritimati", {1994, 12, 31}}, Case{"Pacific/Apia", {2011, 12, 30}},
          Case{"Pacific/Kwajalein", {1993, 8, 21}}}) {
        const local_time::Zone zone = zoneNamed(c.zone);
        // A skipped date is an empty optional, not a day of length zero, so callers have to test
        // for it before they use the day.
        EXPECT_FALSE(local_time::localDayOf(zone, serialOf(c.date))) << c.zone;
        // No instant shows the date: its midnight is the next date's.
        EXPECT_EQ(local_time::dayStartOf(zone, serialOf(c.date)),
                  local_time::dayStartOf(zone, serialOf(c.date) + 1))
            << c.zone;
        // Noon lies in the middle of the 24 hours jumped over, so the clock time has to be
        // reported as skipped like one lost to summer time.
        const local_time::ClockInstant noon =
            local_time::instantOfClockTime(zone, serialOf(c.date), 12 * hours);
        EXPECT_EQ(noon.kind, ClockTimeKind::skipped) << c.zone;
    }
}

// Every instant of a day reads that date, and the instants around its ends the dates beside.
TEST(LocalDay, TheInstantsOfADayReadItsDate) {
    for (const char* name : {"Europe/London", "America/Santiago", "America/Havana",
                             "Australia/Lord_Howe", "Pacific/Apia", "Asia/Kathmandu"}) {
        const local_time::Zone zone = zoneNamed(name);
        // Two whole years, 731 dates for each zone, take in every summer time change of those
        // years and the date that Apia skipped, 30 December 2011.
        for (std::int64_t date = serialOf({2011, 1, 1}); date < serialOf({2013, 1, 1}); ++date) {
            const std::optional<local_time::LocalDay> day = local_time::localDayOf(zone, date);
            // Apia's skipped date has no instants to read back. The test before this one covers
            // such dates.
            if (!day) {
                continue;
            }
            ASSERT_EQ(local_time::localDateOf(zone, day->startUnix), date) << name << date;
            // endUnix is the first instant after the day, so the last second that still belongs to
            // it is one less.
            ASSERT_EQ(local_time::localDateOf(zone, day->endUnix - 1), date) << name << date;
            // Less than, not one less: the second before Apia's 31 December 2011 reads the 29th,
            // as the 30th never was.
            ASSERT_LT(local_time::localDateOf(zone, day->startUnix - 1), date) << name << date;
        }
    }
}

TEST(LocalClock, AnInstantShowsItsDateClockOffsetAndAbbreviation) {
    // The offset is in seconds to add to UT, positive to the east: 20700 is 5 hours 45 minutes.
    struct Case {
        const char* zone = "";
        std::int64_t instant = 0;
        Date date;
        int hour = 0;
        int minute = 0;
        int second = 0;
        std::int64_t offset = 0;
        const char* abbreviation = "";
    };
    // Berlin shows 02:30 twice on 31 October 2027, at 00:30 and at 01:30 UT; only the offset and
    // the abbreviation tell the two apart. Santiago's local mean time is 16965 seconds (4:42:45)
    // behind UT, so 12:00:00 UT reads 07:17:15. The two Kiritimati rows are one second apart, and
    // the offset between them grows by 86400.
    const Case cases[] = {
        {"Europe/London", ut({2027, 3, 28}, 0, 59, 59), {2027, 3, 28}, 0, 59, 59, 0, "GMT"},
        {"Europe/London", ut({2027, 3, 28}, 1), {2027, 3, 28}, 2, 0, 0, 3600, "BST"},
        {"Europe/Berlin", ut({2027, 10, 31}, 0, 30), {2027, 10, 31}, 2, 30, 0, 7200, "CEST"},
        {"Europe/Berlin", ut({2027, 10, 31}, 1, 30), {2027, 10, 31}, 2, 30, 0, 3600, "CET"},
        {"Asia/Kathmandu", ut({2027, 6, 1}, 0), {2027, 6, 1}, 5, 45, 0, 20700, "+0545"},
        {"Europe/Berlin", ut({1850, 6, 1}, 12), {1850, 6, 1}, 12, 53, 28, 3208, "LMT"},
        {"America/Santiago", ut({1850, 6, 1}, 12), {1850, 6, 1}, 7, 17, 15, -16965, "LMT"},
        {"Pacific/Kiritimati",
         ut({1994, 12, 31}, 9, 59, 59),
         {1994, 12, 30},
         23,
         59,
         59,
         -36000,
         "-10"},
        {"Pacific/Kiritimati", ut({1994, 12, 31}, 10), {1995, 1, 1}, 0, 0, 0, 50400, "+14"},
        // Past the database's table its rule goes on.
        {"Europe/London", ut({2100, 7, 1}, 12), {2100, 7, 1}, 13, 0, 0, 3600, "BST"},
    };
    for (const Case& c : cases) {
        const local_time::LocalClock clock = local_time::localClockAt(zoneNamed(c.zone), c.instant);
        EXPECT_EQ(clock.daySerial, serialOf(c.date)) << c.zone << " " << c.instant;
        EXPECT_EQ(clock.year, c.date.year) << c.zone;
        // The three parts are compared as one second of the day, so 07:17:15 is checked as 26235.
        EXPECT_EQ(clock.hour * 3600 + clock.minute * 60 + clock.second,
                  c.hour * 3600 + c.minute * 60 + c.second)
            << c.zone << " " << c.instant;
        EXPECT_EQ(clock.offsetSeconds, c.offset) << c.zone;
        EXPECT_EQ(clock.abbreviation, c.abbreviation) << c.zone;
    }
}

TEST(LocalClock, AClockTimeIsOneInstantTwoOrNone) {
    // The rows for a time that occurs once leave out from and to, which then stay empty and are
    // not compared.
    struct Case {
        const char* zone = "";
        Date date;
        int hour = 0;
        int minute = 0;
        ClockTimeKind kind = ClockTimeKind::once;
        std::int64_t instant = 0;  // the first; for a skipped time, the jump's
        const char* from = "";     // the clocks' change, for the times that are not once
        const char* to = "";
    };
    // London's 01:30 on 31 October comes first at 00:30 UT, in summer time, and that earlier
    // instant is the one expected. A skipped time gives the jump itself: Lord Howe's 02:15 falls
    // between 02:00 and 02:30, so its instant is 15:30 UT, when the clock left 02:00.
    const Case cases[] = {
        {"Europe/London", {2027, 3, 28}, 12, 0, ClockTimeKind::once, ut({2027, 3, 28}, 11)},
        {"Europe/London",
         {2027, 3, 28},
         1,
         30,
         ClockTimeKind::skipped,
         ut({2027, 3, 28}, 1),
         "01:00",
         "02:00"},
        {"Europe/London",
         {2027, 10, 31},
         1,
         30,
         ClockTimeKind::twice,
         ut({2027, 10, 31}, 0, 30),
         "02:00",
         "01:00"},
        {"Europe/Berlin",
         {2027, 3, 28},
         2,
         30,
         ClockTimeKind::skipped,
         ut({2027, 3, 28}, 1),
         "02:00",
         "03:00"},
        {"America/Santiago",
         {2027, 9, 5},
         0,
         30,
         ClockTimeKind::skipped,
         ut({2027, 9, 5}, 4),
         "00:00",
         "01:00"},
        {"America/Santiago",
         {2027, 4, 3},
         23,
         30,
         ClockTimeKind::twice,
         ut({2027, 4, 4}, 2, 30),
         "00:00",
         "23:00"},
        {"America/Havana",
         {2027, 11, 7},
         0,
         30,
         ClockTimeKind::twice,
         ut({2027, 11, 7}, 4, 30),
         "01:00",
         "00:00"},
        {"Australia/Lord_Howe",
         {2027, 10, 3},
         2,
         15,
         ClockTimeKind::skipped,
         ut({2027, 10, 2}, 15, 30),
         "02:00",
         "02:30"},
        {"Australia/Lord_Howe",
         {2027, 4, 4},
         1,
         45,
         ClockTimeKind::twice,
         ut({2027, 4, 3}, 14, 45),
         "02:00",
         "01:30"},
        {"Asia/Kathmandu", {2027, 6, 1}, 0, 0, ClockTimeKind::once, ut({2027, 5, 31}, 18, 15)},
    };
    for (const Case& c : cases) {
        // The clock time is passed as the seconds its reading stands for, not the time elapsed
        // since midnight. 12:00 on London's 28 March goes in as 43200, though only 11 hours have
        // passed by then, and comes out as 11:00 UT.
        const local_time::ClockInstant instant = local_time::instantOfClockTime(
            zoneNamed(c.zone), serialOf(c.date), c.hour * hours + c.minute * 60);
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.date.month) + "/" +
                     std::to_string(c.date.day));
        EXPECT_EQ(instant.kind, c.kind);
        EXPECT_EQ(instant.unixSeconds, c.instant);
        // Only a skipped or doubled time has a clock change to describe. A change at the end of a
        // date is written 00:00, as in Santiago's step back to 23:00.
        if (c.kind != ClockTimeKind::once) {
            EXPECT_EQ(local_time::clockText(instant.changeFromSecond), c.from);
            EXPECT_EQ(local_time::clockText(instant.changeToSecond), c.to);
        }
    }
}

// A zone written as a rule gives the changes the database's zone gives, north and south.
TEST(PosixRules, ARuleChangesWhereTheDatabaseDoes) {
    struct Case {
        const char* rule = "";
        const char* zone = "";
    };
    // In a rule the sign is turned round, so CET-1 is an hour ahead of UT. M3.5.0 is the last
    // Sunday of March, and /24 puts the change at the end of its day. EST5EDT names no change
    // days, so the parser's own default has to agree with New York's.
    const Case cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", "Europe/Berlin"},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", "Australia/Sydney"},
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", "America/Santiago"},
        {"EST5EDT", "America/New_York"},
        {"<+0545>-5:45", "Asia/Kathmandu"},
    };
    for (const Case& c : cases) {
        const std::optional<local_time::PosixRules> rules = local_time::PosixRules::parse(c.rule);
        ASSERT_TRUE(rules) << c.rule;
        const local_time::Zone zone = zoneNamed(c.zone);
        // The changes of these zones fall on whole hours of UT, so half-hour steps land on the
        // very second of each one. The range holds four years, 1461 days of 48 samples.
        for (std::int64_t at = ut({2024, 1, 1}, 0); at < ut({2028, 1, 1}, 0); at += 1800) {
            ASSERT_EQ(rules->offsetSecondsAt(at), zone.offsetSecondsAt(at)) << c.rule << " " << at;
        }
    }
}

TEST(PosixRules, TextThatIsNoRuleIsRefused) {
    // Each text breaks off or goes wrong at another place: a name of two letters, no offset, a
    // change day without its weekday, month 13, an unclosed bracket, a letter after a complete
    // rule, and a number too large for the integer types.
    for (const char* text :
         {"", "garbage", "AB1", "CET", "CET-1CEST,M3.5", "CET-1CEST,M13.5.0,M10.5.0", "<+0530",
          "CET-1CEST,M3.5.0,M10.5.0/3x", "CET-99999999999999999"}) {
        EXPECT_FALSE(local_time::PosixRules::parse(text)) << text;
    }
}

TEST(ZoneFiles, BytesThatAreNoZoneFileGiveNoZone) {
    // A header of full length, 5 + 15 + 24 = 44 bytes, whose six counts have every bit set, with
    // no data after it. A reader has to check the counts against the bytes there are before it
    // uses them.
    const std::string real = [] {
        std::string bytes = "TZif2";
        bytes.append(15, '\0');
        bytes.append(24, '\xff');
        return bytes;
    }();
    for (const std::string& bytes : {std::string(), std::string("TZif"), real,
                                     std::string("garbage bytes of no zone file at all")}) {
        EXPECT_FALSE(hosts::zoneFromFileBytes("x", bytes));
    }
}

// The zone that TZ or the system names; UTC by name where it is not found.
TEST(ChosenZone, TzNamesTheZoneOrElseUtcWithOneWarning) {
    struct Case {
        // Optional because TZ may be unset, though each row here sets it; the messages below rely
        // on that when they dereference it.
        std::optional<std::string> tz;
        const char* name = "";
        std::optional<std::string> databaseName;
        bool warned = false;
    };
    // A leading colon, the database's directory and the posix/ and right/ prefixes are all taken
    // off the name. A rule keeps its text as the name but has no database name, since it comes
    // from no file there.
    const Case cases[] = {
        {"Europe/Berlin", "Europe/Berlin", "Europe/Berlin", false},
        {":Europe/Berlin", "Europe/Berlin", "Europe/Berlin", false},
        {"/usr/share/zoneinfo/Asia/Kolkata", "Asia/Kolkata", "Asia/Kolkata", false},
        {"posix/Australia/Sydney", "Australia/Sydney", "Australia/Sydney", false},
        {"right/Australia/Sydney", "Australia/Sydney", "Australia/Sydney", false},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "CET-1CEST,M3.5.0,M10.5.0/3", std::nullopt, false},
        {"", "UTC", std::nullopt, false},
        {"garbage", "UTC", std::nullopt, true},
        {std::string(5000, 'x'), "UTC", std::nullopt, true},
        {"../../../etc/passwd", "UTC", std::nullopt, true},
    };
    for (const Case& c : cases) {
        // The system's zone file is given as a path that does not exist, so that the result
        // depends on the TZ value alone and not on the machine.
        const hosts::ChosenZone chosen = hosts::zoneChosenBy(c.tz, "/nonexistent");
        // The cut to 40 characters keeps the 5000-letter value from flooding the message of a
        // failure.
        EXPECT_EQ(chosen.zone.name(), c.name) << c.tz->substr(0, 40);
        EXPECT_EQ(chosen.databaseName, c.databaseName) << c.tz->substr(0, 40);
        EXPECT_EQ(chosen.warning.has_value(), c.warned) << c.tz->substr(0, 40);
        if (chosen.warning) {
            // The warning has to stay short even for the 5000-letter value, so it cannot repeat
            // the whole of TZ.
            EXPECT_LT(chosen.warning->size(), 160U);
            EXPECT_EQ(chosen.zone.abbreviationAt(0), "UTC");
        }
    }
}

// Without TZ, the system's zone file; one that is no zone is said once, and UTC stands in.
TEST(ChosenZone, ASystemZoneFileThatIsNoZoneIsWarnedAbout) {
    const std::string empty = testing::TempDir() + "empty_localtime";
    { std::ofstream file(empty); }
    // The file exists but holds no bytes, which differs from the missing file below: the first
    // gives a warning, the second gives UTC without a word.
    const hosts::ChosenZone chosen = hosts::zoneChosenBy(std::nullopt, empty);
    EXPECT_EQ(chosen.zone.name(), "UTC");
    // The warning is an optional, so this comparison also fails when there is none.
    EXPECT_EQ(chosen.warning, "time zone '" + empty + "' not found; times are in UTC");
    const hosts::ChosenZone none = hosts::zoneChosenBy(std::nullopt, "/nonexistent");
    EXPECT_EQ(none.zone.name(), "UTC");
    EXPECT_FALSE(none.warning);
}

}  // namespace
