#include "tidewell/full_moon_formats.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tidewell {
namespace {

// 24 December 2026, 23:00:00 UTC.
constexpr std::int64_t madeAt = 1'798'153'200;

std::string written(ListFormat format, const ListedFullMoon& fullMoon) {
    const FullMoonListWriter writer(format, madeAt);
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
              "CALSCALE:GREGORIAN\r\n"
              "BEGIN:VEVENT\r\nUID:full-moon-20261231@tidewell\r\nDTSTAMP:20261224T230000Z\r\n"
              "DTSTART;VALUE=DATE:20261231\r\nDTEND;VALUE=DATE:20270101\r\n"
              "TRANSP:TRANSPARENT\r\nSUMMARY:Full Moon\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
}

// Where the moon model gives the instant: a timed event in UTC, and in JSON the local time with
// its offset.  3 January 2026, 10:03 UTC, shown at UTC+01:00 and at UTC-03:30.
TEST(FullMoonListWriter, AnInstantGivesATimedEventInUtcAndALocalTimeWithItsOffset) {
    constexpr std::int64_t instant = 1'767'434'580;
    const ListedFullMoon fullMoon{2026, 1, 3, "", FullMoonInstant{instant, 3600}};
    const std::string ics = written(ListFormat::ics, fullMoon);
    EXPECT_NE(ics.find("\r\nDTSTART:20260103T100300Z\r\n"), std::string::npos) << ics;
    EXPECT_EQ(ics.find("DTEND"), std::string::npos) << ics;
    EXPECT_NE(ics.find("\r\nUID:true-full-moon-20260103T100300Z@tidewell\r\n"), std::string::npos);
    EXPECT_EQ(written(ListFormat::json, fullMoon),
              "[\n  {\"date\": \"2026-01-03\", \"instant\": \"2026-01-03T11:03+01:00\"}\n]\n");
    EXPECT_EQ(isoInstant({instant, -12600}), "2026-01-03T06:33-03:30");
}

TEST(FullMoonListWriter, JsonSeparatesTheElementsAndTextIsThePrintedLines) {
    const FullMoonListWriter json(ListFormat::json, madeAt);
    std::string out;
    json.appendFullMoon(out, {1990, 3, 11, "", std::nullopt}, false);
    json.appendFullMoon(out, {1990, 4, 9, "", std::nullopt}, true);
    EXPECT_EQ(out, "  {\"date\": \"1990-03-11\"},\n  {\"date\": \"1990-04-09\"}\n");
    EXPECT_EQ(written(ListFormat::text, {1990, 3, 11, "Full Moon -  11  March  1990 ", {}}),
              "Full Moon -  11  March  1990 \n");
}

TEST(IsoDate, YearsBeyondFourDigitsTakeASign) {
    EXPECT_EQ(isoDate(1990, 3, 11), "1990-03-11");
    EXPECT_EQ(isoDate(0, 1, 1), "0000-01-01");
    EXPECT_EQ(isoDate(-44, 3, 15), "-00044-03-15");
    EXPECT_EQ(isoDate(10000, 1, 15), "+10000-01-15");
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
