// SPDX-License-Identifier: MIT
#include "tidewell/formats/icalendar.hpp"

#include <array>
#include <cmath>
#include <cstdio>

#include "calendar/clock_text.hpp"
#include "calendar/unix_time.hpp"

namespace tidewell {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view productId = "-//Tidewell//Tidewell 1.0.0//EN";
constexpr std::size_t foldOctets = 75;
constexpr std::string_view textSpecials = "\\;,\n";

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

// YYYYMMDDTHHMMSSZ, an iCalendar DATE-TIME in UTC.
void appendUtcDateTime(std::string& out, std::int64_t unixSeconds) {
    appendBasicDate(out, calendar::dateOfDaySerial(calendar::daySerialOfUnixSeconds(unixSeconds)));
    out += 'T';
    calendar::appendClock(out, calendar::secondOfDay(unixSeconds), calendar::ClockForm::basic);
    out += 'Z';
}

calendar::CalendarDate nextDay(const calendar::CalendarDate& date) {
    return calendar::dateOfDaySerial(calendar::dateToDaySerial(date.day, date.month, date.year) +
                                     1);
}

// A property of TEXT value, escaped and folded.  A short plain one, such as each event's
// summary, goes straight into the output.
void appendTextProperty(std::string& out, std::string_view name, std::string_view value) {
    if (name.size() + value.size() <= foldOctets &&
        value.find_first_of(textSpecials) == std::string_view::npos) {
        out.append(name).append(value).append("\r\n"sv);
        return;
    }
    appendFoldedContentLine(out, std::string(name) + escapedText(value));
}

// A coordinate for an identifier, "33.8700S": to the ten-thousandth of a degree, some ten
// metres, so that nearby places still differ.
std::string uidDegrees(double degrees, char positive, char negative) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.4f%c", std::fabs(degrees),
                  degrees < 0 ? negative : positive);
    return text.data();
}

std::string uidEndOf(const std::optional<ObserverPlace>& place) {
    if (!place) {
        return "@tidewell";
    }
    std::string end(1, '-');
    end.append(uidDegrees(place->where.latitudeDeg, 'N', 'S'))
        .append(uidDegrees(place->where.longitudeDeg, 'E', 'W'))
        .append("@tidewell");
    return end;
}

std::string placeLinesOf(const std::optional<ObserverPlace>& place) {
    std::string lines;
    if (place) {
        appendTextProperty(lines, "LOCATION:", calendarPlaceName(*place));
        std::array<char, 64> geo{};
        std::snprintf(geo.data(), geo.size(), "GEO:%.6f;%.6f", place->where.latitudeDeg,
                      place->where.longitudeDeg);
        appendFoldedContentLine(lines, geo.data());
    }
    return lines;
}

}  // namespace

CalendarFileWriter::CalendarFileWriter(std::string_view name, std::int64_t nowUnixSeconds,
                                       const std::optional<ObserverPlace>& place)
    : name_(name),
      stamp_(utcDateTime(nowUnixSeconds)),
      uidEnd_(uidEndOf(place)),
      placeLines_(placeLinesOf(place)) {}

void CalendarFileWriter::appendHead(std::string& out) const {
    appendFoldedContentLine(out, "BEGIN:VCALENDAR");
    appendFoldedContentLine(out, "VERSION:2.0");
    appendFoldedContentLine(out, "PRODID:" + std::string(productId));
    appendFoldedContentLine(out, "CALSCALE:GREGORIAN");
    // The name of RFC 7986, and the one that calendars read before it.
    appendTextProperty(out, "NAME:", name_);
    appendTextProperty(out, "X-WR-CALNAME:", name_);
}

// An event's identifier and stamp are written straight into the output, unfolded: their widths
// are fixed by the kinds and places of this program, far below the 75 octets of a fold.
void CalendarFileWriter::appendTimedEvent(std::string& out, const CalendarEvent& event,
                                          std::int64_t unixSeconds) const {
    out.append("BEGIN:VEVENT\r\nUID:"sv).append(event.kind).append("-"sv);
    appendUtcDateTime(out, unixSeconds);
    out.append(uidEnd_).append("\r\nDTSTAMP:"sv).append(stamp_).append("\r\nDTSTART:"sv);
    appendUtcDateTime(out, unixSeconds);
    // With no end khal makes it an hour, calcurse refuses a duration of none, and an end equal
    // to the start is no valid DTEND.
    out.append("\r\nDURATION:PT1S\r\n"sv);
    appendEventEnd(out, event);
}

void CalendarFileWriter::appendAllDayEvent(std::string& out, const CalendarEvent& event,
                                           const calendar::CalendarDate& date) const {
    out.append("BEGIN:VEVENT\r\nUID:"sv).append(event.kind).append("-"sv);
    appendBasicDate(out, date);
    out.append(uidEnd_).append("\r\nDTSTAMP:"sv).append(stamp_).append("\r\nDTSTART;VALUE=DATE:"sv);
    appendBasicDate(out, date);
    out.append("\r\nDTEND;VALUE=DATE:"sv);
    appendBasicDate(out, nextDay(date));
    out.append("\r\n"sv);
    appendEventEnd(out, event);
}

void CalendarFileWriter::appendEventEnd(std::string& out, const CalendarEvent& event) const {
    if (!event.description.empty()) {
        appendTextProperty(out, "DESCRIPTION:", event.description);
    }
    out.append(placeLines_).append("TRANSP:TRANSPARENT\r\n"sv);
    appendTextProperty(out, "SUMMARY:", event.summary);
    out.append("END:VEVENT\r\n"sv);
}

void CalendarFileWriter::appendTail(std::string& out) const {
    appendFoldedContentLine(out, "END:VCALENDAR");
}

std::string calendarFileYearsText() {
    return "iCalendar files hold the years " + std::to_string(firstCalendarFileYear) + " to " +
           std::to_string(lastCalendarFileYear) + " only";
}

std::string calendarPlaceName(const ObserverPlace& place) {
    const std::string coordinates = coordinatesText(place.where);
    return place.name.empty() ? coordinates : place.name + ", " + coordinates;
}

void appendFoldedContentLine(std::string& out, std::string_view line) {
    std::size_t room = foldOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        // A continuation byte of UTF-8 stays with the character it belongs to.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        out.append(line.substr(0, cut)).append("\r\n "sv);
        line.remove_prefix(cut);
        room = foldOctets - 1;  // the blank that starts the next line counts
    }
    out.append(line).append("\r\n"sv);
}

std::string escapedText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\n') {
            escaped += "\\n";
            continue;
        }
        if (textSpecials.find(c) != std::string_view::npos) {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

std::string utcDateTime(std::int64_t unixSeconds) {
    std::string text;
    appendUtcDateTime(text, unixSeconds);
    return text;
}

}  // namespace tidewell
