// SPDX-License-Identifier: MIT
// The real tidewell program's --phases: the true Moon's principal phases in local time, each on
// the local date of an independent ephemeris's (PyEphem's next_new_moon,
// next_first_quarter_moon, next_full_moon and next_last_quarter_moon, tests/data), in text,
// CSV, JSON and iCalendar, and refused as --full-moons is.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astronomy_reference_tables.hpp"
#include "testkit/built_program.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using testkit::RefusalCase;

// Holds the built program's phase list against reference tables and fixed texts. The tables are
// merged into one list sorted by time, which is walked in step with the CSV rows of a single run,
// so row n of the output must be reference n. The program gets its zone by name through runInZone,
// while the expected dates come from this process's own zone, so the two must be kept the same.
// Other tests pin a short list in each format, the end of the covered years and the refused
// command lines.
class TidewellPhases : public testkit::BuiltProgramTest {
  protected:
    TidewellPhases() : BuiltProgramTest("tidewell") {}
};

// One phase of the merged tables, at the whole second: the fraction of the table's instant is cut
// off, which is little against the minute the test allows.
struct ReferencePhase {
    std::string phase;
    // Counted from 1970, so the references before that year are negative.
    std::int64_t unixSeconds = 0;
};

// The references from 1900 to 2100 in order, named as --phases names them.
std::vector<ReferencePhase> referencePhases() {
    // Looked up with at(), which throws for a kind that is not listed, so a strange row fails the
    // test instead of being dropped.
    const std::map<std::string, std::string> names = {
        {"N", "new moon"}, {"Q1", "first quarter"}, {"F", "full moon"}, {"Q3", "last quarter"}};
    std::vector<ReferencePhase> phases;
    for (const char* table : {"moon_phases_1700_2200.csv", "moon_quarters_1900_2100.csv"}) {
        for (const std::string& line : astronomy_test::tableLines(table)) {
            std::string kind;
            std::istringstream fields(line);
            // The kind has to be taken off first, because tableSeconds reads on from where the
            // stream stands.
            fields >> kind;
            const double unixSeconds = astronomy_test::tableSeconds(fields);
            // stoi stops at the first character that is no digit, so "1900-01-08" after the first
            // space gives 1900.
            const int year = std::stoi(line.substr(line.find(' ') + 1));
            // Both tables are cut to the same years, ends included, so that no stretch of the list
            // has phases from one table alone.
            if (year >= 1900 && year <= 2100) {
                phases.push_back({names.at(kind), static_cast<std::int64_t>(unixSeconds)});
            }
        }
    }
    // Until here the rows stand table by table. The test needs them by time, since it pairs them
    // with the program's rows and takes its start date from the first.
    std::sort(phases.begin(), phases.end(), [](const ReferencePhase& a, const ReferencePhase& b) {
        return a.unixSeconds < b.unixSeconds;
    });
    return phases;
}

// The local date of an instant in the zone the test has set, as "1900-01-08".
std::string localDate(std::int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm local{};
    // localtime_r uses the zone of this process, so the result is right only while the test's
    // ZoneForTest object is alive.
    localtime_r(&time, &local);
    // Room for the ten characters of a date with a four-digit year and the closing null.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// "1900-01-08T05:40:03Z" as Unix seconds.
std::int64_t unixOfUtc(std::string text) {
    // With the T made a blank, date and time are separate fields for tableSeconds. The text is a
    // copy, so the caller's line stays whole.
    std::replace(text.begin(), text.end(), 'T', ' ');
    std::istringstream fields(text);
    return static_cast<std::int64_t>(astronomy_test::tableSeconds(fields));
}

// Every phase from 1900 to 2100, east and west of Greenwich: the same phase, within a minute,
// on the same local date (but where the reference is within a minute of local midnight).
TEST_F(TidewellPhases, EveryPhaseFrom1900To2100IsOnTheReferencesLocalDate) {
    const std::vector<ReferencePhase> references = referencePhases();
    // 201 years of about 12.37 lunations with four phases each make some 9940. A table cut short
    // stops the test here, before front() is called on what might be an empty list.
    ASSERT_GT(references.size(), 9900u);
    for (const char* zoneName : {"Pacific/Auckland", "America/Los_Angeles"}) {
        const tidewell_test::ZoneForTest zone(zoneName);
        // One run covers the whole span: it starts on the local date of the first reference and
        // asks for as many phases as there are references.
        const testkit::ProgramResult result = runInZone(
            zoneName, {"--true-moon", "--phases", std::to_string(references.size()), "--date",
                       localDate(references.front().unixSeconds), "--format", "csv"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::istringstream lines(result.out);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, "phase,instant,utc,eclipse");
        // Counts the rows whose dates were really compared.
        int sameDate = 0;
        for (const ReferencePhase& reference : references) {
            ASSERT_TRUE(std::getline(lines, line));
            std::istringstream fields(line);
            std::string phase;
            std::string instant;
            std::string utc;
            std::getline(fields, phase, ',');
            std::getline(fields, instant, ',');
            std::getline(fields, utc, ',');
            // Stops at the first mismatch, since one phase missing or too many would shift every
            // row after it.
            ASSERT_EQ(phase, reference.phase) << line;
            const std::int64_t computed = unixOfUtc(utc);
            EXPECT_LE(std::abs(computed - reference.unixSeconds), 60) << line;
            // For a reference at 23:59:30 the two instants are 23:58:30 and 00:00:30 of the next
            // day. The dates differ, so a computed time within the allowed minute could rightly
            // fall on either.
            const bool nearMidnight =
                localDate(reference.unixSeconds - 60) != localDate(reference.unixSeconds + 60);
            if (!nearMidnight) {
                EXPECT_EQ(instant.substr(0, 10), localDate(reference.unixSeconds)) << line;
                ++sameDate;
            }
        }
        // Keeps the midnight exception from hiding much: two minutes in 1440 should excuse only
        // about 14 of some 9940 phases.
        EXPECT_GT(sameDate, 9900) << zoneName;
    }
}

TEST_F(TidewellPhases, AreWrittenInTextCsvJsonAndICalendar) {
    // Each format below adds its option to a copy of these arguments, so all four runs describe
    // the same three phases.
    const std::vector<std::string> args{"--true-moon", "--phases", "3", "--date", "2026-02-25"};
    const std::string zone = "Europe/Paris";
    const testkit::ProgramResult text = runInZone(zone, args);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // Text shows the nearest minute, not the minute begun: 11:37:57 UTC becomes 12:38 CET, while
    // 01:23:29 becomes 02:23.
    EXPECT_EQ(text.out,
              "2026-03-03 12:38 CET  full moon, total eclipse\n"
              "2026-03-11 10:39 CET  last quarter\n"
              "2026-03-19 02:23 CET  new moon\n");
    std::vector<std::string> csv = args;
    csv.insert(csv.end(), {"--format", "csv"});
    // Here the instant is rounded to the minute and carries its offset, while utc keeps the
    // seconds. A phase without an eclipse still ends in the comma of its empty field.
    EXPECT_EQ(runInZone(zone, csv).out,
              "phase,instant,utc,eclipse\n"
              "full moon,2026-03-03T12:38:00+01:00,2026-03-03T11:37:57Z,total\n"
              "last quarter,2026-03-11T10:39:00+01:00,2026-03-11T09:38:38Z,\n"
              "new moon,2026-03-19T02:23:00+01:00,2026-03-19T01:23:29Z,\n");
    std::vector<std::string> json = args;
    json.insert(json.end(), {"--format", "json"});
    const nlohmann::json read = nlohmann::json::parse(runInZone(zone, json).out);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0]["phase"], "full moon");
    EXPECT_EQ(read[0]["instant"], "2026-03-03T12:38:00+01:00");
    EXPECT_EQ(read[0]["utc"], "2026-03-03T11:37:57Z");
    EXPECT_EQ(read[0]["eclipse"], "total");
    // JSON leaves the key out where CSV has an empty field. It is asked for with contains because
    // [] on a constant object must not be given a missing key.
    EXPECT_FALSE(read[1].contains("eclipse"));
    EXPECT_EQ(read[1]["phase"], "last quarter");
    std::vector<std::string> ics = args;
    ics.insert(ics.end(), {"--format", "ics"});
    const std::string calendar = runInZone(zone, ics).out;
    // Each piece includes the carriage return and line feed that iCalendar lines end with, so the
    // end of the line is checked too. Times are in UTC, rounded to the minute: 11:37:57 gives
    // 113800Z.
    for (const char* line : {"X-WR-CALNAME:Tidewell: phases of the true Moon\r\n",
                             "UID:true-full-moon-20260303T113800Z@tidewell\r\n",
                             "DESCRIPTION:total eclipse of the Moon\r\n", "SUMMARY:Full Moon\r\n",
                             "DTSTART:20260311T093900Z\r\n", "SUMMARY:Last Quarter\r\n",
                             "SUMMARY:New Moon\r\n", "END:VCALENDAR\r\n"}) {
        EXPECT_NE(calendar.find(line), std::string::npos) << line << calendar;
    }
}

// The last phase of the true Moon's years is the first quarter of 26 December 3000.
TEST_F(TidewellPhases, AListThatWouldPassTheYear3000IsRefused) {
    // A list starting on the very date of the last phase still includes it.
    const testkit::ProgramResult edge =
        runInZone("Europe/Berlin", {"--true-moon", "--phases", "1", "--date", "3000-12-26"});
    EXPECT_EQ(edge.exitCode, 0) << edge.err;
    EXPECT_EQ(edge.out, "3000-12-26 02:39 CET  first quarter\n");
    // From 20 December only one phase is left, so a list of two is refused whole: the output stays
    // empty instead of holding the one that exists.
    const testkit::ProgramResult past =
        runInZone("Europe/Berlin", {"--true-moon", "--phases", "2", "--date", "3000-12-20"});
    EXPECT_EQ(past.exitCode, 2);
    EXPECT_EQ(past.out, "");
    EXPECT_EQ(past.err,
              "tidewell: --phases 2: the list would pass 26 December 3000 at 02:39 CET (first "
              "quarter), the last phase of the true Moon, which ends with the year 3000\n");
}

class TidewellPhaseRefusals : public TidewellPhases,
                              public testing::WithParamInterface<RefusalCase> {};

TEST_P(TidewellPhaseRefusals, RefuseTheCommandLine) {
    expectRefused(GetParam());
}

// The counts 0 and 1000001 lie just outside the range, and 3001-01-01 is the first day past the
// covered years. The year -5 is within them, so there it is the iCalendar format alone that causes
// the refusal.
INSTANTIATE_TEST_SUITE_P(
    Phases, TidewellPhaseRefusals,
    testing::Values(
        RefusalCase{{"--phases", "3"}, "--phases goes with --true-moon only"},
        RefusalCase{{"--true-moon", "--phases", "0"},
                    "--phases '0': the count is a whole number from 1 to 1000000"},
        RefusalCase{{"--true-moon", "--phases", "1000001"},
                    "--phases '1000001': the count is a whole number from 1 to 1000000"},
        RefusalCase{{"--true-moon", "--phases"}, "--phases needs a whole number from 1 to 1000000"},
        RefusalCase{{"--true-moon", "--phases", "3", "--format", "xml"},
                    "--format 'xml': the format is text, csv, ics or json"},
        RefusalCase{{"--true-moon", "--phases", "3", "--date", "3001-01-01"},
                    "--date '3001-01-01': the true Moon covers the years from -1999 to 3000"},
        RefusalCase{{"--true-moon", "--phases", "2", "--date", "-5-01-01", "--format", "ics"},
                    "--format ics: the list starts in the year -5, and iCalendar files hold the "
                    "years 1 to 9999 only"},
        RefusalCase{{"--true-moon", "--phases", "3", "--full-moons", "2"},
                    "--phases does not go with --full-moons"},
        RefusalCase{{"--true-moon", "--phases", "2", "--place", "1,2"},
                    "--place does not go with --phases"}),
    testkit::refusalCaseName);

}  // namespace
