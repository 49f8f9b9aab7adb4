// SPDX-License-Identifier: MIT
#include "tidewell/shell/moon_times.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "calendar/clock_text.hpp"
#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"
#include "tidewell/facts/sky_sayings.hpp"
#include "tidewell/formats/full_moon_formats.hpp"

namespace tidewell {
namespace {

calendar::CalendarDate dateOf(std::int64_t daySerial) {
    return calendar::dateOfDaySerial(daySerial);
}

std::string isoDateText(std::int64_t daySerial) {
    const calendar::CalendarDate date = dateOf(daySerial);
    return isoDate(date.year, date.month, date.day);
}

// A number to one decimal, as the table, the CSV and the JSON give it alike.
std::string oneDecimal(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", value);
    return text.data();
}

std::string percentText(double fraction) {
    return oneDecimal(100 * fraction);
}

std::string altitudeText(const DayEvents& moon) {
    return moon.transit ? oneDecimal(moon.transitAltitudeDeg) : std::string();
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

// A column of the text table, the local HH:MM or the day's word, padded to its width.
void appendTableCell(std::string& out, const std::optional<ShownTime>& time,
                     const DayEvents& events) {
    const std::size_t start = out.size();
    if (time) {
        calendar::appendClock(out,
                              calendar::secondOfDay(time->unixSeconds + time->utcOffsetSeconds),
                              calendar::ClockForm::hoursMinutes);
    } else {
        out += allDayWord(events);
    }
    padFrom(out, start, 10);
}

// A longer date than the column's still keeps a space before the times.
void appendTextRow(std::string& out, std::int64_t daySerial, const SkyDay& day) {
    const std::size_t start = out.size();
    const calendar::CalendarDate date = dateOf(daySerial);
    out += textDate(date.year, date.month, date.day);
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

void appendCsvRow(std::string& out, std::int64_t daySerial, const SkyDay& day) {
    const DayEvents& moon = day.moon;
    const DayEvents& sun = day.sun;
    out += isoDateText(daySerial) + "," + isoCell(moon.rise) + "," + isoCell(moon.transit) + "," +
           altitudeText(moon) + "," + isoCell(moon.set) + "," + isoCell(sun.rise) + "," +
           isoCell(sun.set) + "," + percentText(day.litFraction) + "\n";
}

nlohmann::ordered_json jsonTime(const std::optional<ShownTime>& time) {
    return time ? nlohmann::ordered_json(isoTimeText(*time)) : nlohmann::ordered_json(nullptr);
}

// A number of the text table as JSON gives it, the same digits.
nlohmann::ordered_json jsonNumber(const std::string& text) {
    return text.empty() ? nlohmann::ordered_json(nullptr)
                        : nlohmann::ordered_json(std::strtod(text.c_str(), nullptr));
}

// One object a line, as the full-moon list writes them.
void appendJsonElement(std::string& out, std::int64_t daySerial, const SkyDay& day, bool last) {
    const DayEvents& moon = day.moon;
    const DayEvents& sun = day.sun;
    const nlohmann::ordered_json element{{"date", isoDateText(daySerial)},
                                         {"moonrise", jsonTime(moon.rise)},
                                         {"transit", jsonTime(moon.transit)},
                                         {"transitAltitude", jsonNumber(altitudeText(moon))},
                                         {"moonset", jsonTime(moon.set)},
                                         {"sunrise", jsonTime(sun.rise)},
                                         {"sunset", jsonTime(sun.set)},
                                         {"litPercent", jsonNumber(percentText(day.litFraction))}};
    out.append("  ").append(element.dump()).append(last ? "\n" : ",\n");
}

}  // namespace

MoonTimesWriter::MoonTimesWriter(MoonTimesFormat format, const ObserverPlace& place,
                                 std::time_t now)
    : format_(format),
      place_(place),
      calendarFile_("Tidewell: moonrise and moonset at " + calendarPlaceName(place),
                    static_cast<std::int64_t>(now), place) {}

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
            calendarFile_.appendHead(out);
            break;
    }
}

void MoonTimesWriter::appendDay(std::string& out, std::int64_t daySerial, const SkyDay& day,
                                bool last) const {
    switch (format_) {
        case MoonTimesFormat::text:
            appendTextRow(out, daySerial, day);
            break;
        case MoonTimesFormat::csv:
            appendCsvRow(out, daySerial, day);
            break;
        case MoonTimesFormat::json:
            appendJsonElement(out, daySerial, day, last);
            break;
        case MoonTimesFormat::ics:
            if (day.moon.rise) {
                calendarFile_.appendTimedEvent(out, {"moonrise", "Moonrise", {}},
                                               day.moon.rise->unixSeconds);
            }
            if (day.moon.set) {
                calendarFile_.appendTimedEvent(out, {"moonset", "Moonset", {}},
                                               day.moon.set->unixSeconds);
            }
            break;
    }
}

void MoonTimesWriter::appendTail(std::string& out) const {
    if (format_ == MoonTimesFormat::json) {
        out += "]\n";
    } else if (format_ == MoonTimesFormat::ics) {
        calendarFile_.appendTail(out);
    }
}

}  // namespace tidewell
