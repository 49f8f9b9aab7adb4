// SPDX-License-Identifier: MIT
#include "tidewell/formats/icalendar.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tidewell {
namespace {

// 24 December 2026, 23:00:00 UTC.
constexpr std::int64_t madeAt = 1'798'153'200;

// South latitudes and west longitudes are negative here, so the expected texts turn -33.8667 and
// 151.2167 into S and E.
ObserverPlace sydney() {
    return {{-33.8667, 151.2167}, "Sydney", PlaceSource::timeZone, "Australia/Sydney"};
}

// A place goes into the calendar's name, each event's LOCATION and GEO, and its identifier;
// commas in TEXT values are escaped.
TEST(CalendarFileWriter, ATimedEventAtAPlaceHasItsLocationAndAnIdentifierOfThePlace) {
    // One position is written at three precisions: two decimals in LOCATION (33.87S), four in the
    // identifier (33.8667S) and six, with its sign, in GEO (-33.866700).
    const CalendarFileWriter writer("Tidewell: moonrise and moonset at Sydney, 33.87S, 151.22E",
                                    madeAt, sydney());
    std::string out;
    writer.appendHead(out);
    // The time is 2 March 2026, 07:52:00 UTC, which gives both DTSTART and the middle part of the
    // UID. The empty third field must leave no DESCRIPTION line.
    writer.appendTimedEvent(out, {"moonrise", "Moonrise", {}}, 1'772'437'920);
    writer.appendTail(out);
    EXPECT_EQ(out,
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tidewell//Tidewell 1.0.0//EN\r\n"
              "CALSCALE:GREGORIAN\r\n"
              "NAME:Tidewell: moonrise and moonset at Sydney\\, 33.87S\\, 151.22E\r\n"
              "X-WR-CALNAME:Tidewell: moonrise and moonset at Sydney\\, 33.87S\\, 151.22E\r\n"
              "BEGIN:VEVENT\r\nUID:moonrise-20260302T075200Z-33.8667S151.2167E@tidewell\r\n"
              "DTSTAMP:20261224T230000Z\r\nDTSTART:20260302T075200Z\r\nDURATION:PT1S\r\n"
              "LOCATION:Sydney\\, 33.87S\\, 151.22E\r\nGEO:-33.866700;151.216700\r\n"
              "TRANSP:TRANSPARENT\r\nSUMMARY:Moonrise\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
}

// Places a few metres apart still have identifiers of their own; a place without a name is
// named by its coordinates.
TEST(CalendarFileWriter, IdentifiersTellNearbyPlacesApart) {
    // Each call uses a writer of its own and skips head and tail, so the text holds a single event
    // and a match can't come from anywhere else.
    const auto eventAt = [](const ObserverPlace& place) {
        std::string out;
        CalendarFileWriter("moons", madeAt, place)
            .appendAllDayEvent(out, {"full-moon", "Full Moon", {}}, {2026, 12, 31});
        return out;
    };
    // The longitudes differ by 0.0001 degree, about 7 metres at this latitude. Both round to 0.00W
    // in LOCATION, so only the four decimals of the identifier tell them apart.
    const std::string here = eventAt({{51.4779, -0.0015}, "", PlaceSource::option, ""});
    const std::string there = eventAt({{51.4779, -0.0016}, "", PlaceSource::option, ""});
    EXPECT_NE(here.find("UID:full-moon-20261231-51.4779N0.0015W@tidewell\r\n"), std::string::npos)
        << here;
    EXPECT_NE(there.find("UID:full-moon-20261231-51.4779N0.0016W@tidewell\r\n"), std::string::npos)
        << there;
    // An all-day DTEND is exclusive, so an event on 31 December ends on 1 January; the date has to
    // carry into both month and year.
    EXPECT_NE(here.find("\r\nDTSTART;VALUE=DATE:20261231\r\nDTEND;VALUE=DATE:20270101\r\n"),
              std::string::npos);
    EXPECT_NE(here.find("\r\nLOCATION:51.48N\\, 0.00W\r\n"), std::string::npos) << here;
}

// A long name of characters beyond ASCII is escaped, then folded with its characters whole.
TEST(CalendarFileWriter, ALongPlaceNameIsEscapedAndFolded) {
    // Thirty repeats of six octets make 180, and the escaped semicolons add 30 more, so LOCATION
    // can't fit in one line of 75 octets.
    std::string name;
    for (int i = 0; i < 30; ++i) {
        name += "S\u00e3o; ";
    }
    ObserverPlace place = sydney();
    place.name = name;
    std::string out;
    CalendarFileWriter("moons", madeAt, place)
        .appendTimedEvent(out, {"moonset", "Moonset", "a note, with a comma"}, madeAt);
    std::string unfolded;
    for (std::size_t start = 0; start < out.size();) {
        const std::size_t end = out.find("\r\n", start);
        // Stops at a line without its CRLF; otherwise npos + 2 would wrap round to 1 and the loop
        // would start over.
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - start, 75u);
        const std::string line = out.substr(start, end - start);
        // A fold never parts the two octets of "ã".
        EXPECT_NE(static_cast<unsigned char>(line.back()), 0xC3u) << line;
        // A continuation loses its one leading blank and joins the line before; any other line
        // gets a newline in front, so whole lines can be searched for between newlines.
        unfolded += line.starts_with(' ') ? line.substr(1) : "\n" + line;
        start = end + 2;
    }
    EXPECT_NE(unfolded.find("\nLOCATION:" + escapedText(calendarPlaceName(place)) + "\n"),
              std::string::npos)
        << unfolded;
    EXPECT_NE(unfolded.find("\nDESCRIPTION:a note\\, with a comma\n"), std::string::npos);
}

TEST(EscapedText, EscapesWhatTextValuesMayNotHold) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {{"Full Moon", "Full Moon"},
                 {"Sydney, 33.87S", "Sydney\\, 33.87S"},
                 {"a;b", "a\\;b"},
                 {"back\\slash", "back\\\\slash"},
                 {"two\nlines", "two\\nlines"}};
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(escapedText(text), escaped) << text;
    }
}

TEST(CalendarFileYears, AreOneTo9999) {
    EXPECT_EQ(calendarFileYearsText(), "iCalendar files hold the years 1 to 9999 only");
    // This is the first second of year 1, the lower limit; its year must be padded to four digits.
    EXPECT_EQ(utcDateTime(-62'135'596'800), "00010101T000000Z");
}

}  // namespace
}  // namespace tidewell
