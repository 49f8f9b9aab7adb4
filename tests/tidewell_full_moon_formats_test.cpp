// SPDX-License-Identifier: MIT
#include "tidewell/formats/full_moon_formats.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tidewell {
namespace {

// 24 December 2026, 23:00:00 UTC.
constexpr std::int64_t madeAt = 1'798'153'200;

std::string written(ListFormat format, const ListedFullMoon& fullMoon) {
    const FullMoonListWriter writer(format, madeAt, "true Moon");
    std::string out;
    writer.appendHead(out);
    writer.appendFullMoon(out, fullMoon, true);
    writer.appendTail(out);
    return out;
}

TEST(FullMoonListWriter, AnAllDayEventEndsOnTheNextDayAcrossTheYearEnd) {
    const std::string ics = written(ListFormat::ics, {2026, 12, 31, "", std::nullopt});
    EXPECT_EQ(ics,
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tidewell//Tidewell 1.0.0//EN\r\n"
              "CALSCALE:GREGORIAN\r\nNAME:Tidewell: full moons of the true Moon\r\n"
              "X-WR-CALNAME:Tidewell: full moons of the true Moon\r\n"
              "BEGIN:VEVENT\r\nUID:full-moon-20261231@tidewell\r\nDTSTAMP:20261224T230000Z\r\n"
              "DTSTART;VALUE=DATE:20261231\r\nDTEND;VALUE=DATE:20270101\r\n"
              "TRANSP:TRANSPARENT\r\nSUMMARY:Full Moon\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
}

// Where the moon model gives the instant: a timed event in UTC that lasts a second, and in JSON
// the local time with its offset and the computed instant in UTC to the second.  3 January
// 2026, 10:03:26 UTC, listed at 10:03 and shown at UTC+01:00 and at UTC-03:30.
TEST(FullMoonListWriter, AnInstantGivesATimedEventInUtcAndALocalTimeWithItsOffset) {
    constexpr std::int64_t minute = 1'767'434'580;
    const ListedFullMoon fullMoon{2026, 1, 3, "", FullMoonInstant{minute, 3600, minute + 26}};
    const std::string ics = written(ListFormat::ics, fullMoon);
    EXPECT_NE(ics.find("\r\nDTSTART:20260103T100300Z\r\nDURATION:PT1S\r\n"
                       "TRANSP:TRANSPARENT\r\nSUMMARY:Full Moon\r\n"),
              std::string::npos)
        << ics;
    EXPECT_EQ(ics.find("DTEND"), std::string::npos) << ics;
    EXPECT_NE(ics.find("\r\nUID:true-full-moon-20260103T100300Z@tidewell\r\n"), std::string::npos);
    EXPECT_EQ(written(ListFormat::json, fullMoon),
              "[\n  {\"date\":\"2026-01-03\",\"instant\":\"2026-01-03T11:03:00+01:00\","
              "\"utc\":\"2026-01-03T10:03:26Z\"}\n]\n");
    EXPECT_EQ(isoInstant({minute, -12600, minute}), "2026-01-03T06:33:00-03:30");
    EXPECT_EQ(isoUtcInstant({0, 0, -2'208'988'801}), "1899-12-31T23:59:59Z");
}

TEST(FullMoonListWriter, JsonSeparatesTheElementsAndTextIsThePrintedLines) {
    const FullMoonListWriter json(ListFormat::json, madeAt, "mean month");
    std::string out;
    json.appendFullMoon(out, {1990, 3, 11, "", std::nullopt}, false);
    json.appendFullMoon(out, {1990, 4, 9, "", std::nullopt}, true);
    EXPECT_EQ(out, "  {\"date\":\"1990-03-11\"},\n  {\"date\":\"1990-04-09\"}\n");
    EXPECT_EQ(written(ListFormat::text, {1990, 3, 11, "Full Moon -  11  March  1990 ", {}}),
              "Full Moon -  11  March  1990 \n");
}

// Outside 0 to 9999 the expanded years of ISO 8601 with a sign and six digits, the one form
// that ECMAScript's Date takes too.
TEST(IsoDate, YearsBeyondFourDigitsTakeASignAndSixDigits) {
    const struct {
        std::int64_t year;
        const char* text;
    } cases[] = {{1990, "1990-03-11"},      {0, "0000-03-11"},        {9999, "9999-03-11"},
                 {-1, "-000001-03-11"},     {-44, "-000044-03-11"},   {10000, "+010000-03-11"},
                 {-32768, "-032768-03-11"}, {123456, "+123456-03-11"}};
    for (const auto& [year, text] : cases) {
        EXPECT_EQ(isoDate(year, 3, 11), text) << year;
    }
}

std::string foldedContentLine(std::string_view line) {
    std::string folded;
    appendFoldedContentLine(folded, line);
    return folded;
}

TEST(FoldedContentLine, BreaksBefore75OctetsAndKeepsCharactersWhole) {
    EXPECT_EQ(foldedContentLine("SUMMARY:Full Moon"), "SUMMARY:Full Moon\r\n");
    const std::string long_(160, 'a');
    const std::string folded = foldedContentLine(long_);
    EXPECT_EQ(folded, std::string(75, 'a') + "\r\n " + std::string(74, 'a') + "\r\n " +
                          std::string(11, 'a') + "\r\n");
    // A two-octet character across the 75th octet goes whole onto the next line.
    const std::string accented = std::string(74, 'a') + "\u00e9b";
    EXPECT_EQ(foldedContentLine(accented), std::string(74, 'a') + "\r\n \u00e9b\r\n");
}

}  // namespace
}  // namespace tidewell
