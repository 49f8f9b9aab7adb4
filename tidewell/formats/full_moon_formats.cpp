// SPDX-License-Identifier: MIT
#include "tidewell/formats/full_moon_formats.hpp"

#include <array>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "calendar/clock_text.hpp"
#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"

namespace tidewell {

namespace {

// The years that ISO 8601 writes with four digits and no sign.
constexpr std::int64_t firstFourDigitYear = 0;
constexpr std::int64_t lastFourDigitYear = 9999;

// The number, not negative, with at least `width` digits (zeros in front, up to 19 digits in
// all), made by hand: a list of a million dates has some ten million of them.
void appendPadded(std::string& out, std::int64_t value, int width) {
    // Digits are filled in from the end, as the remainders come lowest first. Twenty characters
    // hold the 19 digits of the largest std::int64_t; a negative value would turn into a huge
    // unsigned one.
    std::array<char, 20> digits;
    char* start = digits.end();
    auto left = static_cast<std::uint64_t>(value);
    // The body runs at least once, so 0 still gives a digit. Once `left` is 0 the same step writes
    // the leading zeros: 44 at width 6 becomes "000044".
    do {
        *--start = static_cast<char>('0' + left % 10);
        left /= 10;
    } while (left != 0 || digits.end() - start < width);
    out.append(start, static_cast<std::size_t>(digits.end() - start));
}

// "-MM-DD" after a year.
void appendMonthAndDay(std::string& out, int month, int day) {
    out += '-';
    appendPadded(out, month, 2);
    out += '-';
    appendPadded(out, day, 2);
}

// YYYY-MM-DDTHH:MM:SS, extended format, of an instant at an offset of none.
std::string isoClock(std::int64_t unixSeconds) {
    // Adds no offset and writes no mark of one: isoInstant passes seconds already shifted to local
    // time and appends the offset, isoUtcInstant passes them unshifted and appends Z.
    const calendar::CalendarDate date =
        calendar::dateOfDaySerial(calendar::daySerialOfUnixSeconds(unixSeconds));
    std::string text = isoDate(date.year, date.month, date.day);
    text += 'T';
    calendar::appendClock(text, calendar::secondOfDay(unixSeconds), calendar::ClockForm::extended);
    return text;
}

// One full moon is one event, whenever the file is made.
void appendEvent(std::string& out, const ListedFullMoon& fullMoon,
                 const CalendarFileWriter& calendarFile) {
    // The kind goes into the event's UID together with its date or time, so the timed and the
    // all-day form never share an identifier. Changing either string would make calendars take a
    // list imported again for new events.
    if (fullMoon.instant) {
        const std::string description =
            fullMoon.instant->eclipse.empty()
                ? std::string()
                : std::string(fullMoon.instant->eclipse) + " eclipse of the Moon";
        calendarFile.appendTimedEvent(out, {"true-full-moon", "Full Moon", description},
                                      fullMoon.instant->unixSeconds);
    } else {
        calendarFile.appendAllDayEvent(out, {"full-moon", "Full Moon", {}},
                                       {fullMoon.year, fullMoon.month, fullMoon.day});
    }
}

// One object a line, so that a long list can be read or cut line by line.
void appendJsonElement(std::string& out, const ListedFullMoon& fullMoon, bool last) {
    // "date" is there for each full moon. "instant" and "utc" appear only with a computed instant,
    // and "eclipse" only when its name is not empty.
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

// The calendar writer is built for all formats, though only the iCalendar one uses it. Passing no
// place makes the UIDs end in plain "@tidewell" and leaves out LOCATION and GEO.
FullMoonListWriter::FullMoonListWriter(ListFormat format, std::int64_t nowUnixSeconds,
                                       std::string_view moonModelName)
    : format_(format),
      calendarFile_("Tidewell: full moons of the " + std::string(moonModelName), nowUnixSeconds,
                    std::nullopt) {}

// The caller keeps the order: this once, appendFullMoon per full moon, then appendTail once. The
// writer remembers nothing between calls. An empty list still gives a valid JSON array, "[" and
// "]" on two lines.
void FullMoonListWriter::appendHead(std::string& out) const {
    switch (format_) {
        case ListFormat::text:
            break;
        case ListFormat::ics:
            calendarFile_.appendHead(out);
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
            // The printed line is a view without its newline, so the text it points to must still
            // exist at this call.
            out.append(fullMoon.printedLine).push_back('\n');
            break;
        case ListFormat::ics:
            appendEvent(out, fullMoon, calendarFile_);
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
            calendarFile_.appendTail(out);
            break;
        case ListFormat::json:
            out += "]\n";
            break;
    }
}

std::string isoDate(std::int64_t year, int month, int day) {
    std::string text;
    // Year 0 is inside the range and gives "0000". Outside it the sign is written first and the
    // padding gets the absolute value, as appendPadded takes no negative number.
    if (year < firstFourDigitYear || year > lastFourDigitYear) {
        text += year < 0 ? '-' : '+';
        appendPadded(text, std::abs(year), 6);
    } else {
        appendPadded(text, year, 4);
    }
    appendMonthAndDay(text, month, day);
    return text;
}

std::string textDate(std::int64_t year, int month, int day) {
    std::string text;
    if (year < 0) {
        text += '-';
    }
    // Differs from isoDate outside 0 to 9999: year -44 is "-0044" and 12000 is "12000", with no
    // plus and no padding to six digits.
    appendPadded(text, std::abs(year), 4);
    appendMonthAndDay(text, month, day);
    return text;
}

std::string isoInstant(const FullMoonInstant& instant) {
    std::string text = isoClock(instant.unixSeconds + instant.utcOffsetSeconds);
    // The sign is written apart because the clock text is made from the absolute offset: -12600 s
    // gives "-03:30". An offset of zero gives "+00:00", not Z.
    text += instant.utcOffsetSeconds < 0 ? '-' : '+';
    calendar::appendClock(text, std::abs(instant.utcOffsetSeconds),
                          calendar::ClockForm::hoursMinutes);
    return text;
}

std::string isoUtcInstant(const FullMoonInstant& instant) {
    // Takes the computed second, not the minute that isoInstant shows, so the two texts of one
    // full moon can differ by some seconds.
    return isoClock(instant.computedUnixSeconds) + 'Z';
}

}  // namespace tidewell
