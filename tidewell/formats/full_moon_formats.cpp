// SPDX-License-Identifier: MIT
#include "tidewell/formats/full_moon_formats.hpp"

#include <array>
#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"

namespace tidewell {

namespace {

constexpr std::string_view productId = "-//Tidewell//Tidewell 1.0.0//EN";
constexpr std::size_t foldOctets = 75;

// The number, not negative, with at least `width` digits (zeros in front, up to 19 digits in
// all), made by hand: a calendar file of a million events has some ten million of them.
void appendPadded(std::string& out, std::int64_t value, int width) {
    std::array<char, 20> digits;
    char* start = digits.end();
    auto left = static_cast<std::uint64_t>(value);
    do {
        *--start = static_cast<char>('0' + left % 10);
        left /= 10;
    } while (left != 0 || digits.end() - start < width);
    out.append(start, static_cast<std::size_t>(digits.end() - start));
}

// The last `width` digits of a number, not negative, written at `at`.
void putDigits(char* at, std::int64_t value, int width) {
    auto left = static_cast<std::uint64_t>(value);
    for (char* digit = at + width; digit != at; left /= 10) {
        *--digit = static_cast<char>('0' + left % 10);
    }
}

// YYYYMMDD, as an iCalendar DATE; the year is 0 to 9999.
void appendBasicDate(std::string& out, const calendar::CalendarDate& date) {
    std::array<char, 8> digits;
    putDigits(digits.data(), date.year, 4);
    putDigits(digits.data() + 4, date.month, 2);
    putDigits(digits.data() + 6, date.day, 2);
    out.append(digits.data(), digits.size());
}

struct Clock {
    calendar::CalendarDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

Clock clockAt(std::int64_t unixSeconds) {
    const auto secondOfDay = static_cast<int>(calendar::secondOfDay(unixSeconds));
    return {calendar::dateOfDaySerial(calendar::daySerialOfUnixSeconds(unixSeconds)),
            secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60};
}

// YYYYMMDDTHHMMSSZ, an iCalendar DATE-TIME in UTC.
void appendUtcDateTime(std::string& out, const Clock& clock) {
    appendBasicDate(out, clock.date);
    std::array<char, 8> time{'T', '0', '0', '0', '0', '0', '0', 'Z'};
    putDigits(time.data() + 1, clock.hour, 2);
    putDigits(time.data() + 3, clock.minute, 2);
    putDigits(time.data() + 5, clock.second, 2);
    out.append(time.data(), time.size());
}

calendar::CalendarDate nextDay(const ListedFullMoon& fullMoon) {
    return calendar::dateOfDaySerial(
        calendar::dateToDaySerial(fullMoon.day, fullMoon.month, fullMoon.year) + 1);
}

void appendContentLine(std::string& out, std::string_view line) {
    appendFoldedContentLine(out, line);
}

constexpr std::string_view lineEnd = "\r\n";

// YYYY-MM-DDTHH:MM:SS, extended format, of a clock.
std::string isoClock(const Clock& clock) {
    std::string text = isoDate(clock.date.year, clock.date.month, clock.date.day);
    text += 'T';
    appendPadded(text, clock.hour, 2);
    text += ':';
    appendPadded(text, clock.minute, 2);
    text += ':';
    appendPadded(text, clock.second, 2);
    return text;
}

// An event's lines are written straight into the output, unfolded, the fixed text between two
// values in one piece: each line has a fixed width, the longest the 44 octets of a timed
// event's UID, far below the 75 at which a line is folded (its years are 0 to 9999).
void appendEvent(std::string& out, const ListedFullMoon& fullMoon, std::string_view stamp) {
    using namespace std::string_view_literals;
    const calendar::CalendarDate date{fullMoon.year, fullMoon.month, fullMoon.day};
    // One full moon has one identifier, whenever the file is made.
    if (fullMoon.instant) {
        const Clock start = clockAt(fullMoon.instant->unixSeconds);
        out.append(
            "BEGIN:VEVENT\r\n"
            "UID:true-full-moon-"sv);
        appendUtcDateTime(out, start);
        out.append(
               "@tidewell\r\n"
               "DTSTAMP:"sv)
            .append(stamp)
            .append(
                "\r\n"
                "DTSTART:"sv);
        appendUtcDateTime(out, start);
        // The instant as one second, which calendars show as a time without a span: with no
        // end khal makes it an hour, calcurse refuses a duration of none, and an end equal to
        // the start is no valid DTEND.
        out.append(
            "\r\n"
            "DURATION:PT1S\r\n"sv);
    } else {
        out.append(
            "BEGIN:VEVENT\r\n"
            "UID:full-moon-"sv);
        appendBasicDate(out, date);
        out.append(
               "@tidewell\r\n"
               "DTSTAMP:"sv)
            .append(stamp)
            .append(
                "\r\n"
                "DTSTART;VALUE=DATE:"sv);
        appendBasicDate(out, date);
        out.append(
            "\r\n"
            "DTEND;VALUE=DATE:"sv);
        appendBasicDate(out, nextDay(fullMoon));
        out.append("\r\n"sv);
    }
    if (fullMoon.instant && !fullMoon.instant->eclipse.empty()) {
        out.append("DESCRIPTION:"sv)
            .append(fullMoon.instant->eclipse)
            .append(" eclipse of the Moon\r\n"sv);
    }
    // A full moon takes no one's time: calendars do not count it as busy.
    out.append(
        "TRANSP:TRANSPARENT\r\n"
        "SUMMARY:Full Moon\r\n"
        "END:VEVENT\r\n"sv);
}

// One object a line, so that a long list can be read or cut line by line.
void appendJsonElement(std::string& out, const ListedFullMoon& fullMoon, bool last) {
    nlohmann::ordered_json element{{"date", isoDate(fullMoon.year, fullMoon.month, fullMoon.day)}};
    if (fullMoon.instant) {
        element["instant"] = isoInstant(*fullMoon.instant);
        element["utc"] = isoUtcInstant(*fullMoon.instant);
        if (!fullMoon.instant->eclipse.empty()) {
            element["eclipse"] = fullMoon.instant->eclipse;
        }
    }
    out.append("  ").append(element.dump()).append(last ? "\n" : ",\n");
}

}  // namespace

std::string utcDateTime(std::int64_t unixSeconds) {
    std::string text;
    appendUtcDateTime(text, clockAt(unixSeconds));
    return text;
}

FullMoonListWriter::FullMoonListWriter(ListFormat format, std::int64_t nowUnixSeconds,
                                       std::string_view moonModelName)
    : format_(format),
      stamp_(utcDateTime(nowUnixSeconds)),
      calendarName_("Tidewell: full moons of the " + std::string(moonModelName)) {}

void FullMoonListWriter::appendHead(std::string& out) const {
    switch (format_) {
        case ListFormat::text:
            break;
        case ListFormat::ics:
            appendContentLine(out, "BEGIN:VCALENDAR");
            appendContentLine(out, "VERSION:2.0");
            appendContentLine(out, "PRODID:" + std::string(productId));
            appendContentLine(out, "CALSCALE:GREGORIAN");
            // The name of RFC 7986, and the one that calendars read before it.
            appendContentLine(out, "NAME:" + calendarName_);
            appendContentLine(out, "X-WR-CALNAME:" + calendarName_);
            break;
        case ListFormat::json:
            out += "[\n";
            break;
    }
}

void FullMoonListWriter::appendFullMoon(std::string& out, const ListedFullMoon& fullMoon,
                                        bool last) const {
    switch (format_) {
        case ListFormat::text:
            out.append(fullMoon.printedLine).push_back('\n');
            break;
        case ListFormat::ics:
            appendEvent(out, fullMoon, stamp_);
            break;
        case ListFormat::json:
            appendJsonElement(out, fullMoon, last);
            break;
    }
}

void FullMoonListWriter::appendTail(std::string& out) const {
    switch (format_) {
        case ListFormat::text:
            break;
        case ListFormat::ics:
            appendContentLine(out, "END:VCALENDAR");
            break;
        case ListFormat::json:
            out += "]\n";
            break;
    }
}

void appendFoldedContentLine(std::string& out, std::string_view line) {
    std::size_t room = foldOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        // A continuation byte of UTF-8 stays with the character it belongs to.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        out.append(line.substr(0, cut)).append("\r\n ");
        line.remove_prefix(cut);
        room = foldOctets - 1;  // the blank that starts the next line counts
    }
    out.append(line).append(lineEnd);
}

std::string isoDate(std::int64_t year, int month, int day) {
    std::string text;
    if (year < firstCalendarFileYear || year > lastCalendarFileYear) {
        text += year < 0 ? '-' : '+';
        appendPadded(text, std::abs(year), 6);
    } else {
        appendPadded(text, year, 4);
    }
    text += '-';
    appendPadded(text, month, 2);
    text += '-';
    appendPadded(text, day, 2);
    return text;
}

std::string isoInstant(const FullMoonInstant& instant) {
    std::string text = isoClock(clockAt(instant.unixSeconds + instant.utcOffsetSeconds));
    const std::int32_t offsetMinutes = std::abs(instant.utcOffsetSeconds) / 60;
    text += instant.utcOffsetSeconds < 0 ? '-' : '+';
    appendPadded(text, offsetMinutes / 60, 2);
    text += ':';
    appendPadded(text, offsetMinutes % 60, 2);
    return text;
}

std::string isoUtcInstant(const FullMoonInstant& instant) {
    return isoClock(clockAt(instant.computedUnixSeconds)) + 'Z';
}

}  // namespace tidewell
