// SPDX-License-Identifier: MIT
// The real tidewell program's full-moon list as an iCalendar file and as JSON, read back by
// Debian's python3-icalendar and by Python's JSON parser: the same dates as the text list.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/built_program.hpp"
#include "testkit/real_program.hpp"
#include "tidewell_dates.hpp"

namespace {

using tidewell_test::CivilDate;

std::string isoDate(const CivilDate& date) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// Whether the text has the shape, in which each 'd' stands for a digit.
bool hasShape(std::string_view text, std::string_view shape) {
    if (text.size() != shape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) {
            return false;
        }
    }
    return true;
}

// The iCalendar content lines of a file, without their CRLF.
std::vector<std::string> contentLines(const std::string& text) {
    std::vector<std::string> result;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        result.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return result;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

class TidewellListFormats : public testkit::BuiltProgramTest {
  protected:
    TidewellListFormats() : BuiltProgramTest("tidewell") {}

    // The ISO dates of the text list of `count` full moons from a date.
    std::vector<std::string> textListDates(const std::string& date, int count) {
        const testkit::ProgramResult text =
            run({"--full-moons", std::to_string(count), "--date", date});
        EXPECT_EQ(text.exitCode, 0) << text.err;
        std::vector<std::string> dates;
        for (const std::string& line : lines(text.out)) {
            dates.push_back(isoDate(tidewell_test::dateOfListLine(line)));
        }
        return dates;
    }

    // What a Python script prints about a file of the scratch folder.  Debian's own Python, which
    // has the Debian packages' modules, goes before any other on the PATH.
    std::string python(const std::string& script, const std::string& file) {
        const std::string debianPython = "/usr/bin/python3";
        const std::optional<std::string> python3 =
            std::filesystem::exists(debianPython) ? debianPython : testkit::findOnPath("python3");
        if (!python3) {
            ADD_FAILURE() << "no python3";
            return {};
        }
        testkit::Process process({{*python3, "-c", script, file}, {}, {}, dir.path().string()});
        const std::optional<int> status = process.waitForEnd(std::chrono::seconds(60));
        EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << process.standardError();
        return process.standardOutput();
    }

    // What python3-icalendar prints of values of a calendar file, named `calendar`.
    std::string calendarValues(const std::string& file, const std::string& values) {
        return python(
            "import sys, icalendar\n"
            "calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
            "print(" +
                values + ")\n",
            file);
    }

    // What the program writes on standard output with the time zone of TZ.
    std::string outputInZone(const std::string& zone, std::vector<std::string> args) {
        args.insert(args.begin(), *testkit::builtProgram("tidewell"));
        testkit::Process process(
            {args, {"TZ=" + zone}, {"DISPLAY", "WAYLAND_DISPLAY"}, dir.path().string()});
        const std::optional<int> status = process.waitForEnd(std::chrono::seconds(60));
        EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << process.standardError();
        return process.standardOutput();
    }

    // What a calendar program prints, run in UTC with its files in the scratch folder.
    std::string tool(std::vector<std::string> args) {
        const std::optional<std::string> found = testkit::findOnPath(args.front());
        if (!found) {
            ADD_FAILURE() << "no " << args.front();
            return std::string();
        }
        args.front() = *found;
        testkit::Process process({args,
                                  {"TZ=UTC", "HOME=" + dir.path().string(), "LC_ALL=C.UTF-8"},
                                  {},
                                  dir.path().string()});
        const std::optional<int> status = process.waitForEnd(std::chrono::seconds(60));
        EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << args[1] << ": " << process.standardError() << process.standardOutput();
        return process.standardOutput();
    }

    // khal.conf: one calendar in the folder khal-calendar, ISO dates and times, in UTC.
    void writeKhalConfig() {
        std::filesystem::create_directories(dir / "khal-calendar");
        write("khal.conf", "[calendars]\n[[moons]]\npath = " + (dir / "khal-calendar").string() +
                               "/\ntype = calendar\n"
                               "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                               "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                               "longdatetimeformat = %Y-%m-%d %H:%M\n"
                               "default_timezone = UTC\nlocal_timezone = UTC\n"
                               "[sqlite]\npath = " +
                               (dir / "khal.db").string() + "\n");
    }

    void write(const std::string& name, const std::string& text) {
        std::FILE* file = std::fopen((dir / name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
};

// Each event's start, end and identifier, as python3-icalendar reads them.
constexpr const char* readEvents = R"(
import sys, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
assert calendar['VERSION'] == '2.0', calendar['VERSION']
assert calendar['PRODID']
for event in calendar.walk('VEVENT'):
    print(event.decoded('DTSTART').isoformat(), event.decoded('DTEND').isoformat(),
          event['UID'], event.decoded('DTSTAMP').isoformat(), event['SUMMARY'])
)";

TEST_F(TidewellListFormats, TheCalendarFileHasAnAllDayEventForEachDateOfTheList) {
    constexpr int count = 40;
    const std::vector<std::string> expected = textListDates("2026-12-28", count);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(count));
    const testkit::ProgramResult ics =
        run({"--full-moons", std::to_string(count), "--date", "2026-12-28", "--format", "ics"});
    ASSERT_EQ(ics.exitCode, 0) << ics.err;
    write("moons.ics", ics.out);

    const std::vector<std::string> events = lines(python(readEvents, "moons.ics"));
    ASSERT_EQ(events.size(), expected.size());
    std::set<std::string> uids;
    for (std::size_t i = 0; i < events.size(); ++i) {
        std::istringstream fields(events[i]);
        std::string start, end, uid, stamp, summary;
        fields >> start >> end >> uid >> stamp;
        std::getline(fields >> std::ws, summary);
        EXPECT_EQ(start, expected[i]);
        // The event ends the next day: the start of the next line's date is never before it.
        EXPECT_GT(end, start);
        EXPECT_LE(end, i + 1 < expected.size() ? expected[i + 1] : "9999");
        EXPECT_TRUE(hasShape(stamp, "dddd-dd-ddTdd:dd:dd+00:00")) << stamp;
        EXPECT_EQ(summary, "Full Moon");
        uids.insert(uid);
    }
    EXPECT_EQ(uids.size(), events.size()) << "each event has an identifier of its own";
}

TEST_F(TidewellListFormats, TheCalendarFileIsOfCrlfLinesOfAtMost75Octets) {
    const testkit::ProgramResult ics =
        run({"--full-moons", "3", "--date", "1990-03-01", "--format", "ics"});
    ASSERT_EQ(ics.exitCode, 0) << ics.err;
    ASSERT_TRUE(ics.out.ends_with("END:VCALENDAR\r\n"));
    std::size_t start = 0;
    while (start < ics.out.size()) {
        const std::size_t end = ics.out.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CRLF at " << start;
        EXPECT_LE(end - start, 75u);
        EXPECT_EQ(ics.out.substr(start, end - start).find('\n'), std::string::npos);
        start = end + 2;
    }
    EXPECT_EQ(ics.out.find("UID:full-moon-19900311@tidewell\r\n"), ics.out.find("UID:"));
    EXPECT_NE(ics.out.find("DTSTART;VALUE=DATE:19900311\r\nDTEND;VALUE=DATE:19900312\r\n"),
              std::string::npos);
    for (const std::string& line : contentLines(ics.out)) {
        if (line.starts_with("DTSTAMP:")) {
            EXPECT_TRUE(hasShape(line, "DTSTAMP:ddddddddTddddddZ")) << line;
        }
    }
    // The same full moons have the same identifiers in a file made later.
    const testkit::ProgramResult again =
        run({"--full-moons", "3", "--date", "1990-03-01", "--format", "ics"});
    const auto uidsOf = [](const std::string& text) {
        std::vector<std::string> uids;
        for (const std::string& line : contentLines(text)) {
            if (line.starts_with("UID:")) {
                uids.push_back(line);
            }
        }
        return uids;
    };
    EXPECT_EQ(uidsOf(ics.out).size(), 3u);
    EXPECT_EQ(uidsOf(again.out), uidsOf(ics.out));
}

TEST_F(TidewellListFormats, TheJsonArrayHasTheDatesOfTheList) {
    constexpr int count = 200;
    const std::vector<std::string> expected = textListDates("2026-01-31", count);
    const testkit::ProgramResult json =
        run({"--full-moons", std::to_string(count), "--date", "2026-01-31", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    write("moons.json", json.out);
    const std::vector<std::string> dates =
        lines(python("import json, sys\n"
                     "for moon in json.load(open(sys.argv[1])):\n"
                     "    assert list(moon) == ['date'], moon\n"
                     "    print(moon['date'])\n",
                     "moons.json"));
    EXPECT_EQ(dates, expected);
}

// --facts as JSON is one object that a JSON parser reads, with the texts of --facts as text.
TEST_F(TidewellListFormats, TheFactsAsJsonAreOneObjectOfTheTextFormsTexts) {
    const testkit::ProgramResult json =
        run({"--facts", "--date", "1992-12-09", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    write("facts.json", json.out);
    const std::string values = python(
        "import json, sys\n"
        "facts = json.load(open(sys.argv[1]))\n"
        "print(facts['date'], facts['daysToFullMoon'] + 0)\n"
        "print(facts['moonDay'])\n"
        "print(facts['zodiac'])\n",
        "facts.json");
    EXPECT_EQ(values, "1992-12-09 28\nMoon Day = 15.5098\nSagittarius, The Archer (Don't plant)\n");
}

// With the true Moon each full moon has its instant: the JSON gives it at the local time of the
// text line with its UTC offset, and the calendar file has a timed event at that instant in UTC.
TEST_F(TidewellListFormats, TheTrueMoonsInstantsAreTheTextListsTimes) {
    // A zone with summer time, so that the offsets differ through the year.
    const std::string zone = "America/New_York";
    const std::vector<std::string> list{"--true-moon", "--full-moons", "12", "--date",
                                        "2026-01-01"};
    const std::string text = outputInZone(zone, list);
    std::vector<std::string> args = list;
    args.insert(args.end(), {"--format", "json"});
    const std::string json = outputInZone(zone, args);
    EXPECT_NE(json.find("-05:00\","), std::string::npos) << json;
    EXPECT_NE(json.find("-04:00\","), std::string::npos) << json;
    write("moons.json", json);
    args.back() = "ics";
    write("moons.ics", outputInZone(zone, args));
    // Each as "date HH:MM": the local date and time of the list line, and the JSON instant's.
    std::string expected;
    for (const std::string& line : lines(text)) {
        const std::size_t at = line.find(" at ");
        ASSERT_NE(at, std::string::npos) << line;
        expected += isoDate(tidewell_test::dateOfListLine(line.substr(0, at))) + " " +
                    line.substr(at + 4, 5) + "\n";
    }
    EXPECT_EQ(python("import json, sys\n"
                     "for moon in json.load(open(sys.argv[1])):\n"
                     "    assert moon['instant'].startswith(moon['date'] + 'T'), moon\n"
                     "    print(moon['date'], moon['instant'][11:16])\n",
                     "moons.json"),
              expected);
    // The calendar's UTC instants are the JSON's, with the offset taken off.
    EXPECT_EQ(
        python("import datetime, icalendar, sys\n"
               "for event in icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())"
               ".walk('VEVENT'):\n"
               "    start = event.decoded('DTSTART')\n"
               "    assert start.utcoffset() == datetime.timedelta(0), start\n"
               "    print(start.strftime('%Y-%m-%dT%H:%M'))\n",
               "moons.ics"),
        python("import datetime, json, sys\n"
               "for moon in json.load(open(sys.argv[1])):\n"
               "    instant = datetime.datetime.fromisoformat(moon['instant'])\n"
               "    print(instant.astimezone(datetime.timezone.utc).strftime('%Y-%m-%dT%H:%M'))\n",
               "moons.json"));
}

// Outside the years 0 to 9999 the dates are ISO 8601's expanded years, a sign and six digits:
// the form that ECMAScript's Date reads too.
TEST_F(TidewellListFormats, JsonDatesBeyondYear9999HaveASignAndSixDigits) {
    const testkit::ProgramResult json =
        run({"--full-moons", "1", "--date", "9999-12-20", "--format", "json"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.out, "[\n  {\"date\":\"+010000-01-15\"}\n]\n");
    const testkit::ProgramResult before =
        run({"--full-moons", "1", "--date", "-44-03-01", "--format", "json"});
    EXPECT_EQ(before.out, "[\n  {\"date\":\"-000044-03-12\"}\n]\n");
}

TEST_F(TidewellListFormats, ACalendarFileBeyondYear9999IsRefusedBeforeAnythingIsWritten) {
    expectRefused({{"--full-moons", "200", "--date", "9990-01-01", "--format", "ics"},
                   "--format ics: the list reaches the year 10000, and iCalendar files hold the "
                   "years 1 to 9999 only"});
    // A year before year 0 is named with its minus.
    expectRefused({{"--full-moons", "2", "--date", "-2-12-01", "--format", "ics"},
                   "--format ics: the list reaches the year -2, and iCalendar files hold the "
                   "years 1 to 9999 only"});
    // Calendar programs read no year 0: khal fails on it and python3-icalendar cannot read it.
    expectRefused({{"--full-moons", "1", "--date", "0-06-01", "--format", "ics"},
                   "--format ics: the list reaches the year 0, and iCalendar files hold the "
                   "years 1 to 9999 only"});
    expectRefused({{"--full-moons", "3", "--format", "csv"},
                   "--format 'csv': the format is text, ics or json"});
    expectRefused({{"--format", "ics"},
                   "--format goes with --full-moons, --facts, --moon-times or --phases only"});
}

// A --format that is refused, or missing, is told the formats of the mode at hand alone.
TEST_F(TidewellListFormats, AFormatRefusedNamesTheFormatsOfItsModeOnly) {
    const testkit::RefusalCase cases[] = {
        {{"--facts", "--format", "csv"}, "--format 'csv': the format is text or json"},
        {{"--facts", "--format"}, "--format needs text or json"},
        {{"--full-moons", "3", "--format"}, "--format needs text, ics or json"},
        {{"--true-moon", "--moon-times", "2", "--format", "yaml"},
         "--format 'yaml': the format is text, csv, ics or json"},
        {{"--date", "2026-01-01", "--png", "x.png", "--format"}, "--format does not go with --png"},
    };
    for (const testkit::RefusalCase& refusal : cases) {
        expectRefused(refusal);
    }
}

// Year 0 still goes into text and JSON, and a calendar file takes a list from there whose full
// moons all lie in year 1.
TEST_F(TidewellListFormats, Year0GoesIntoTextAndJsonAndACalendarFileBeginsWithYear1) {
    const testkit::ProgramResult text = run({"--full-moons", "1", "--date", "0-06-01"});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out, "Full Moon -  3  June  0 \n");
    const testkit::ProgramResult json =
        run({"--full-moons", "1", "--date", "0-06-01", "--format", "json"});
    EXPECT_EQ(json.out, "[\n  {\"date\":\"0000-06-03\"}\n]\n");
    const testkit::ProgramResult ics =
        run({"--full-moons", "1", "--date", "0-12-31", "--format", "ics"});
    ASSERT_EQ(ics.exitCode, 0) << ics.err;
    write("year1.ics", ics.out);
    EXPECT_EQ(calendarValues("year1.ics", "calendar.walk('VEVENT')[0].decoded('DTSTART')"),
              "0001-01-25\n");
}

// Each timed event of the true Moon lasts a second, which calendars show as a time without a
// span, and takes no one's time; the calendar is named after the moon model that made it.
TEST_F(TidewellListFormats, TheCalendarIsNamedAfterItsMoonModelAndItsInstantsTakeNoTime) {
    const std::string readCalendar = R"(
import sys, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
print(calendar['NAME'])
assert calendar['X-WR-CALNAME'] == calendar['NAME']
for event in calendar.walk('VEVENT'):
    assert 'DTEND' not in event, event
    print(event['TRANSP'], event.decoded('DTSTART').strftime('%H:%M'),
          event.decoded('DURATION').total_seconds())
)";
    const std::string trueMoon = outputInZone(
        "UTC", {"--true-moon", "--full-moons", "2", "--date", "2027-02-01", "--format", "ics"});
    write("true.ics", trueMoon);
    EXPECT_EQ(python(readCalendar, "true.ics"),
              "Tidewell: full moons of the true Moon\n"
              "TRANSPARENT 23:24 1.0\n"
              "TRANSPARENT 10:44 1.0\n");
    const testkit::ProgramResult meanMonth =
        run({"--full-moons", "1", "--date", "2027-02-01", "--format", "ics"});
    ASSERT_EQ(meanMonth.exitCode, 0) << meanMonth.err;
    write("mean.ics", meanMonth.out);
    EXPECT_EQ(calendarValues("mean.ics",
                             "calendar['X-WR-CALNAME'], calendar.walk('VEVENT')[0]['TRANSP']"),
              "Tidewell: full moons of the mean month TRANSPARENT\n");
}

// Two calendar programs that people import into, khal and calcurse, list each full moon of the
// true Moon once, on its own day, also those late in the evening.
TEST_F(TidewellListFormats, CalendarProgramsListEachTrueFullMoonOnItsOwnDay) {
    // In UTC the full moons of 20 February and 20 April 2027 are at 23:24 and 22:27.
    const std::string ics = outputInZone(
        "UTC", {"--true-moon", "--full-moons", "3", "--date", "2027-02-01", "--format", "ics"});
    write("moons.ics", ics);
    writeKhalConfig();
    tool({"khal", "-c", "khal.conf", "import", "--batch", "moons.ics"});
    EXPECT_EQ(tool({"khal", "-c", "khal.conf", "list", "2027-02-01", "2027-05-31"}),
              "Saturday, 2027-02-20\n23:24-23:24 Full Moon :: penumbral eclipse of the Moon\n"
              "Monday, 2027-03-22\n10:44-10:44 Full Moon\n"
              "Tuesday, 2027-04-20\n22:27-22:27 Full Moon\n");
    std::filesystem::create_directories(dir / "calcurse");
    const std::string calcurseDir = (dir / "calcurse").string();
    const std::string imported = tool({"calcurse", "-D", calcurseDir, "-i", "moons.ics"});
    EXPECT_NE(imported.find("3 apps / 0 events / 0 todos / 0 skipped"), std::string::npos)
        << imported;
    EXPECT_EQ(tool({"calcurse", "-D", calcurseDir, "-Q", "--from", "02/01/2027", "--days", "120",
                    "--format-apt", "%(start:%H:%M)-%(end:%H:%M) %m\n"}),
              "02/20/27:\n23:24-23:24 Full Moon\n\n03/22/27:\n10:44-10:44 Full Moon\n\n"
              "04/20/27:\n22:27-22:27 Full Moon\n");
}

// The JSON list of the true Moon has each full moon's local time with its offset, at the
// minute of its list line, and the computed instant in UTC to the second, one after the other,
// and the kind of an eclipse.
TEST_F(TidewellListFormats, TrueMoonJsonHasTheInstantInUtcToTheSecond) {
    const std::string json = outputInZone(
        "Asia/Kathmandu",
        {"--true-moon", "--full-moons", "30", "--date", "2026-01-01", "--format", "json"});
    write("moons.json", json);
    // Each UTC instant lies within half a minute of the listed minute, and they are not all on
    // whole minutes.
    EXPECT_EQ(python(R"(
import datetime, json, sys
moons = json.load(open(sys.argv[1]))
seconds = set()
for moon in moons:
    # A full moon with a lunar eclipse names its kind.
    assert list(moon) in (['date', 'instant', 'utc'], ['date', 'instant', 'utc', 'eclipse']), moon
    listed = datetime.datetime.fromisoformat(moon['instant'])
    assert listed.utcoffset() == datetime.timedelta(hours=5, minutes=45), moon
    assert moon['utc'].endswith('Z') and len(moon['utc']) == 20, moon
    utc = datetime.datetime.fromisoformat(moon['utc'][:-1] + '+00:00')
    assert abs((utc - listed).total_seconds()) <= 30, moon
    seconds.add(utc.second)
print(len(moons), len(seconds) > 10)
)",
                     "moons.json"),
              "30 True\n");
}

// --facts as JSON has the same keys on every date, null where the chart shows nothing, the
// chart's numbers as numbers as the chart shows them, and the name of the moon model; the
// true Moon's add the sky.
TEST_F(TidewellListFormats, FactsAsJsonHaveTheSameKeysOnEveryDateAndNumbersAsNumbers) {
    const struct {
        std::vector<std::string> args;
        std::string numbers;
    } cases[] = {
        // An eclipse, a Julian Date and no equinox or solstice.
        {{"--date", "1992-12-09"}, "mean month 15.5098 28 344 22 -20.3 2448966 nulls 1"},
        // Before 1900 no Julian Date, and the true Moon, on the day of the real equinox.
        {{"--true-moon", "--date", "1800-03-20"}, "true Moon 24.4532 20 79 286 -0.3 None nulls 2"},
        // The last day of a year and year 0.
        {{"--date", "0-12-31"}, "mean month 19.892 24 366 0 -20.9 None nulls 3"},
    };
    std::string keys;
    for (const auto& [args, numbers] : cases) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--facts", "--format", "json"});
        const testkit::ProgramResult json = run(all);
        ASSERT_EQ(json.exitCode, 0) << json.err;
        write("facts.json", json.out);
        const std::string read = python(R"(
import json, sys
facts = json.load(open(sys.argv[1]))
numbers = facts['numbers']
for key in ('daysToFullMoon', 'dayOfYear', 'daysLeftInYear'):
    assert type(numbers[key]) is int, key
assert type(numbers['moonDay']) is float and type(numbers['tilt']) is float
assert float(facts['moonDay'].split('=')[1]) == numbers['moonDay'], facts
# The true Moon adds the sky of a place.
assert ('sky' in facts) == (facts['moonModel'] == 'true Moon'), facts
print(' '.join(key for key in facts if key != 'sky') + ' / ' + ' '.join(numbers))
print(facts['moonModel'], *numbers.values(), 'nulls', list(facts.values()).count(None))
)",
                                        "facts.json");
        const std::size_t lineEnd = read.find('\n');
        EXPECT_EQ(read.substr(lineEnd + 1), numbers + "\n") << args[1];
        if (keys.empty()) {
            keys = read.substr(0, lineEnd);
        }
        EXPECT_EQ(read.substr(0, lineEnd), keys) << args[1];
    }
    EXPECT_EQ(keys,
              "date moonModel title weekday moonDay phase daysToFullMoon dayOfYear dayAndNight "
              "equinoxOrSolstice tilt zodiac season eclipse julianDate numbers / moonDay "
              "daysToFullMoon dayOfYear daysLeftInYear tilt julianDate");
}

// The moon times' calendar file has the full-moon list's head, is named after its place, and
// each moonrise and moonset is a free instant of a second at the place, in LOCATION and GEO, at
// the JSON's times.
TEST_F(TidewellListFormats, MoonTimesCalendarHasTheListsHeadAndThePlace) {
    const std::vector<std::string> table{"--true-moon", "--moon-times", "3", "--date",
                                         "2026-03-02"};
    std::vector<std::string> args = table;
    args.insert(args.end(), {"--format", "ics"});
    const std::string ics = outputInZone("Australia/Sydney", args);
    write("times.ics", ics);
    args.back() = "json";
    write("times.json", outputInZone("Australia/Sydney", args));
    const std::string fullMoons =
        outputInZone("UTC", {"--full-moons", "1", "--date", "2026-03-02", "--format", "ics"});
    // The head up to the name is the full-moon list's, byte for byte.
    const std::size_t name = fullMoons.find("NAME:");
    ASSERT_NE(name, std::string::npos);
    EXPECT_EQ(ics.substr(0, name), fullMoons.substr(0, name));
    EXPECT_EQ(python(R"(
import datetime, icalendar, json, sys
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
assert calendar['X-WR-CALNAME'] == calendar['NAME'], calendar
print(calendar['NAME'])
starts = []
for event in calendar.walk('VEVENT'):
    assert 'DTEND' not in event and event['TRANSP'] == 'TRANSPARENT', event
    assert event.decoded('DURATION') == datetime.timedelta(seconds=1), event
    assert event['LOCATION'] == 'Sydney, 33.87S, 151.22E', event['LOCATION']
    geo = event['GEO']
    assert abs(geo.latitude + 33.8667) < 1e-3 and abs(geo.longitude - 151.2167) < 1e-3, geo
    starts.append((event.decoded('DTSTART'), str(event['SUMMARY'])))
listed = []
for day in json.load(open(sys.argv[1].replace('.ics', '.json'))):
    for key, summary in (('moonrise', 'Moonrise'), ('moonset', 'Moonset')):
        if day[key]:
            listed.append((datetime.datetime.fromisoformat(day[key]), summary))
print(len(starts), sorted(starts) == sorted(listed))
)",
                     "times.ics"),
              "Tidewell: moonrise and moonset at Sydney, 33.87S, 151.22E\n6 True\n");
}

// Two places a kilometre apart rise the Moon at the same minutes: merged in one calendar,
// khal and calcurse still list each place's moonrises and moonsets.
TEST_F(TidewellListFormats, CalendarProgramsKeepTheMoonTimesOfTwoPlacesApart) {
    for (const char* place : {"10,20", "10,20.01"}) {
        write(std::string("at-") + place + ".ics",
              outputInZone("UTC", {"--true-moon", "--moon-times", "2", "--date", "2027-02-01",
                                   "--place", place, "--format", "ics"}));
    }
    writeKhalConfig();
    std::filesystem::create_directories(dir / "calcurse");
    const std::string calcurseDir = (dir / "calcurse").string();
    for (const char* file : {"at-10,20.ics", "at-10,20.01.ics"}) {
        tool({"khal", "-c", "khal.conf", "import", "--batch", file});
        const std::string imported = tool({"calcurse", "-D", calcurseDir, "-i", file});
        EXPECT_NE(imported.find("4 apps / 0 events / 0 todos / 0 skipped"), std::string::npos)
            << imported;
    }
    EXPECT_EQ(tool({"khal", "-c", "khal.conf", "list", "2027-02-01", "2027-02-02"}),
              "Monday, 2027-02-01\n"
              "00:51-00:51 Moonrise\n00:51-00:51 Moonrise\n"
              "12:32-12:32 Moonset\n12:32-12:32 Moonset\n"
              "Tuesday, 2027-02-02\n"
              "01:43-01:43 Moonrise\n01:43-01:43 Moonrise\n"
              "13:24-13:24 Moonset\n13:24-13:24 Moonset\n");
    EXPECT_EQ(tool({"calcurse", "-D", calcurseDir, "-Q", "--from", "02/01/2027", "--days", "2",
                    "--format-apt", "%(start:%H:%M) %m\n"}),
              "02/01/27:\n00:51 Moonrise\n00:51 Moonrise\n12:32 Moonset\n12:32 Moonset\n\n"
              "02/02/27:\n01:43 Moonrise\n01:43 Moonrise\n13:24 Moonset\n13:24 Moonset\n");
}

}  // namespace
