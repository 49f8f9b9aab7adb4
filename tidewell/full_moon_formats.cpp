#include "tidewell/full_moon_formats.hpp"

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

// The number with at least `width` digits, zeros in front.
void appendPadded(std::string& out, std::int64_t value, int width) {
    std::array<char, 24> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const auto count = static_cast<int>(end - digits.data());
    out.append(count < width ? static_cast<std::size_t>(width - count) : 0, '0');
    out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

// YYYYMMDD, as an iCalendar DATE; the year is 0 to 9999.
void appendBasicDate(std::string& out, const calendar::CalendarDate& date) {
    appendPadded(out, date.year, 4);
    appendPadded(out, date.month, 2);
    appendPadded(out, date.day, 2);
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
std::string utcDateTime(std::int64_t unixSeconds) {
    const Clock clock = clockAt(unixSeconds);
    std::string text;
    appendBasicDate(text, clock.date);
    text += 'T';
    appendPadded(text, clock.hour, 2);
    appendPadded(text, clock.minute, 2);
    appendPadded(text, clock.second, 2);
    text += 'Z';
    return text;
}

calendar::CalendarDate nextDay(const ListedFullMoon& fullMoon) {
    return calendar::dateOfDaySerial(
        calendar::dateToDaySerial(fullMoon.day, fullMoon.month, fullMoon.year) + 1);
}

void appendContentLine(std::string& out, std::string_view line) {
    out += foldedContentLine(line);
}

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

void appendEvent(std::string& out, const ListedFullMoon& fullMoon, std::string_view stamp) {
    const calendar::CalendarDate date{fullMoon.year, fullMoon.month, fullMoon.day};
    std::string day;
    appendBasicDate(day, date);
    appendContentLine(out, "BEGIN:VEVENT");
    // One full moon has one identifier, whenever the file is made.
    if (fullMoon.instant) {
        const std::string start = utcDateTime(fullMoon.instant->unixSeconds);
        appendContentLine(out, "UID:true-full-moon-" + start + "@tidewell");
        appendContentLine(out, "DTSTAMP:" + std::string(stamp));
        appendContentLine(out, "DTSTART:" + start);
        // The instant as one second, which calendars show as a time without a span: with no
        // end khal makes it an hour, calcurse refuses a duration of none, and an end equal to
        // the start is no valid DTEND.
        appendContentLine(out, "DURATION:PT1S");
    } else {
        appendContentLine(out, "UID:full-moon-" + day + "@tidewell");
        appendContentLine(out, "DTSTAMP:" + std::string(stamp));
        appendContentLine(out, "DTSTART;VALUE=DATE:" + day);
        std::string end;
        appendBasicDate(end, nextDay(fullMoon));
        appendContentLine(out, "DTEND;VALUE=DATE:" + end);
    }
    // A full moon takes no one's time: calendars do not count it as busy.
    appendContentLine(out, "TRANSP:TRANSPARENT");
    appendContentLine(out, "SUMMARY:Full Moon");
    appendContentLine(out, "END:VEVENT");
}

// One object a line, so that a long list can be read or cut line by line.
void appendJsonElement(std::string& out, const ListedFullMoon& fullMoon, bool last) {
    nlohmann::ordered_json element{{"date", isoDate(fullMoon.year, fullMoon.month, fullMoon.day)}};
    if (fullMoon.instant) {
        element["instant"] = isoInstant(*fullMoon.instant);
        element["utc"] = isoUtcInstant(*fullMoon.instant);
    }
    out.append("  ").append(element.dump()).append(last ? "\n" : ",\n");
}

}  // namespace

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

std::string foldedContentLine(std::string_view line) {
    std::string folded;
    std::size_t room = foldOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        // A continuation byte of UTF-8 stays with the character it belongs to.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        folded.append(line.substr(0, cut)).append("\r\n ");
        line.remove_prefix(cut);
        room = foldOctets - 1;  // the blank that starts the next line counts
    }
    folded.append(line).append("\r\n");
    return folded;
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
