// SPDX-License-Identifier: MIT
#include "tidewell/shell/moon_times.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"
#include "tidewell/facts/sky_sayings.hpp"
#include "tidewell/formats/full_moon_formats.hpp"

namespace tidewell {
namespace {

std::string dateText(std::int64_t daySerial) {
    const calendar::CalendarDate date = calendar::dateOfDaySerial(daySerial);
    return isoDate(date.year, date.month, date.day);
}

std::string percentText(double fraction) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%.1f", 100 * fraction);
    return text.data();
}

// What a day has in place of a time in the text table.
const char* allDayWord(const DayEvents& events) {
    if (events.allDay == astronomy::AllDay::up) {
        return "up";
    }
    return events.allDay == astronomy::AllDay::down ? "down" : "-";
}

// Spaces after what was appended since start, up to the width.
void padFrom(std::string& out, std::size_t start, std::size_t width) {
    out.append(width - std::min(width, out.size() - start), ' ');
}

// A column of the text table, the local HH:MM or the day's word, padded to its width.  The
// digits are written here rather than through the facts' clock text: a century of days is
// 180,000 of them.
void appendTableCell(std::string& out, const std::optional<ShownTime>& time,
                     const DayEvents& events) {
    const std::size_t start = out.size();
    if (time) {
        const auto second =
            static_cast<int>(calendar::secondOfDay(time->unixSeconds + time->utcOffsetSeconds));
        const int hour = second / 3600;
        const int minute = second / 60 % 60;
        const std::array<char, 5> clock{
            static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10), ':',
            static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10)};
        out.append(clock.data(), clock.size());
    } else {
        out += allDayWord(events);
    }
    padFrom(out, start, 10);
}

// A six-digit year fills the date's column; a space still parts it from the times.
void appendTextRow(std::string& out, std::int64_t daySerial, const SkyDay& day) {
    const std::size_t start = out.size();
    out += dateText(daySerial);
    padFrom(out, start, 12);
    out += ' ';
    appendTableCell(out, day.moon.rise, day.moon);
    appendTableCell(out, day.moon.transit, day.moon);
    appendTableCell(out, day.moon.set, day.moon);
    appendTableCell(out, day.sun.rise, day.sun);
    appendTableCell(out, day.sun.set, day.sun);
    out += percentText(day.litFraction);
    out += '\n';
}

std::string isoCell(const std::optional<ShownTime>& time) {
    return time ? isoTimeText(*time) : std::string();
}

std::string jsonTime(const std::optional<ShownTime>& time) {
    if (!time) {
        return "null";
    }
    std::string quoted("\"");
    quoted.append(isoTimeText(*time)).push_back('"');
    return quoted;
}

void appendIcsEvent(std::string& out, const std::string& what, const ShownTime& time,
                    const std::string& stamp) {
    const std::string start = utcDateTime(time.unixSeconds);
    out += "BEGIN:VEVENT\r\nUID:" + what + "-" + start + "@tidewell\r\nDTSTAMP:" + stamp +
           "\r\nDTSTART:" + start +
           "\r\nDURATION:PT1M\r\nSUMMARY:" + (what == "moonrise" ? "Moonrise" : "Moonset") +
           "\r\nEND:VEVENT\r\n";
}

}  // namespace

MoonTimesWriter::MoonTimesWriter(MoonTimesFormat format, const ObserverPlace& place,
                                 std::time_t now)
    : format_(format), place_(place), stamp_(utcDateTime(static_cast<std::int64_t>(now))) {}

void MoonTimesWriter::appendHead(std::string& out) const {
    switch (format_) {
        case MoonTimesFormat::text:
            out += "Moon and Sun at " + placeDescription(place_) + ", local time\n";
            out += "Date         Moonrise  Transit   Moonset   Sunrise   Sunset    Lit %\n";
            break;
        case MoonTimesFormat::csv:
            out +=
                "date,moonrise,transit,transit_altitude_deg,moonset,sunrise,sunset,lit_percent\n";
            break;
        case MoonTimesFormat::json:
            out += "[\n";
            break;
        case MoonTimesFormat::ics:
            out += "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tidewell//Moon times//EN\r\n";
            break;
    }
}

void MoonTimesWriter::appendDay(std::string& out, std::int64_t daySerial, const SkyDay& day,
                                bool last) const {
    const DayEvents& moon = day.moon;
    const DayEvents& sun = day.sun;
    std::array<char, 16> altitude{};
    std::snprintf(altitude.data(), altitude.size(), "%.1f", moon.transitAltitudeDeg);
    const std::string transitAltitude = moon.transit ? altitude.data() : "";
    switch (format_) {
        case MoonTimesFormat::text:
            // A date of more than four digits of year still keeps a space before the times.
            appendTextRow(out, daySerial, day);
            break;
        case MoonTimesFormat::csv:
            out += dateText(daySerial) + "," + isoCell(moon.rise) + "," + isoCell(moon.transit) +
                   "," + transitAltitude + "," + isoCell(moon.set) + "," + isoCell(sun.rise) + "," +
                   isoCell(sun.set) + "," + percentText(day.litFraction) + "\n";
            break;
        case MoonTimesFormat::json:
            out += "  {\"date\": \"" + dateText(daySerial) +
                   "\", \"moonrise\": " + jsonTime(moon.rise) +
                   ", \"transit\": " + jsonTime(moon.transit) +
                   ", \"transitAltitude\": " + (moon.transit ? transitAltitude : "null") +
                   ", \"moonset\": " + jsonTime(moon.set) + ", \"sunrise\": " + jsonTime(sun.rise) +
                   ", \"sunset\": " + jsonTime(sun.set) +
                   ", \"litPercent\": " + percentText(day.litFraction) + (last ? "}\n" : "},\n");
            break;
        case MoonTimesFormat::ics:
            if (moon.rise) {
                appendIcsEvent(out, "moonrise", *moon.rise, stamp_);
            }
            if (moon.set) {
                appendIcsEvent(out, "moonset", *moon.set, stamp_);
            }
            break;
    }
}

void MoonTimesWriter::appendTail(std::string& out) const {
    if (format_ == MoonTimesFormat::json) {
        out += "]\n";
    } else if (format_ == MoonTimesFormat::ics) {
        out += "END:VCALENDAR\r\n";
    }
}

}  // namespace tidewell
