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
#include "tidewell/formats/local_date_text.hpp"

namespace tidewell {
namespace {

// Turns computed days of Moon and Sun events into the rows of a table, in text, CSV, JSON or
// iCalendar form. The writer fixes its format, place and calendar file when it is built, and its
// append methods then only add to the caller's string, so the caller must add the head, the days
// in date order and the tail. For each day the format picks a row builder, and the small helpers
// here make the cells. Numbers are rounded to text once and reused, so that the lit percentage has
// the same digits in the text, CSV and JSON forms.
calendar::CalendarDate dateOf(std::int64_t daySerial) {
    return calendar::dateOfDaySerial(daySerial);
}

std::string isoDateText(std::int64_t daySerial) {
    const calendar::CalendarDate date = dateOf(daySerial);
    return isoDate(date.year, date.month, date.day);
}

// A number to one decimal, as the table, the CSV and the JSON give it alike.
std::string oneDecimal(double value) {
    // snprintf cuts at the buffer's size and still ends the text with a zero, so a huge value is
    // shortened and never overruns.
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", value);
    return text.data();
}

// Takes a fraction of one: 0.4567 becomes 45.67 and is given as "45.7", without a percent sign.
std::string percentText(double fraction) {
    return oneDecimal(100 * fraction);
}

// The altitude means something only with a transit; without one the empty text becomes an empty
// CSV cell and, through jsonNumber, a JSON null.
std::string altitudeText(const DayEvents& moon) {
    return moon.transit ? oneDecimal(moon.transitAltitudeDeg) : std::string();
}

// What a day has in place of a time in the text table.
const char* allDayWord(const DayEvents& events) {
    if (events.allDay == astronomy::AllDay::up) {
        return "up";
    }
    // The dash marks a day that merely lacks this event, as when a moonrise falls just after the
    // next midnight, not one spent wholly up or down.
    return events.allDay == astronomy::AllDay::down ? "down" : "-";
}

// Spaces after what was appended since start, up to the width.
void padFrom(std::string& out, std::size_t start, std::size_t width) {
    // The min keeps the unsigned subtraction from wrapping when the text is already wider: "06:12"
    // in a width of 10 gets 5 spaces, while 14 characters in a width of 12 get none.
    out.append(width - std::min(width, out.size() - start), ' ');
}

// The offset is added before the day is cut off, so 23:30 UTC with an offset of 3600 seconds reads
// 00:30. The offset comes with each time, so two times on a day of a clock change can differ in
// it.
void appendLocalClock(std::string& out, const ShownTime& time) {
    calendar::appendClock(out, calendar::secondOfDay(time.unixSeconds + time.utcOffsetSeconds),
                          calendar::ClockForm::hoursMinutes);
}

// A column of the text table, the local HH:MM (and a day's later ones after it) or the day's
// word, padded to its width; a cell of two times keeps a space before the next column.
void appendTableCell(std::string& out, const std::optional<ShownTime>& time,
                     const DayEvents& events, const std::vector<ShownTime>& later = {}) {
    const std::size_t start = out.size();
    if (time) {
        appendLocalClock(out, *time);
    } else {
        out += allDayWord(events);
    }
    for (const ShownTime& next : later) {
        out += ' ';
        appendLocalClock(out, next);
    }
    // One time fills the usual 10 characters. With later times the width is the cell's own length
    // plus one: "00:10 23:55" is 11 long and gets a single space, which moves the rest of that row
    // 2 places to the right of the headings.
    padFrom(out, start, later.empty() ? 10 : out.size() - start + 1);
}

// A longer date than the column's still keeps a space before the times.
void appendTextRow(std::string& out, std::int64_t daySerial, const SkyDay& day) {
    const std::size_t start = out.size();
    const calendar::CalendarDate date = dateOf(daySerial);
    out += textDate(date.year, date.month, date.day);
    // 12 characters and the space below make the 13 that stand before "Moonrise" in the heading of
    // appendHead; change them together.
    padFrom(out, start, 12);
    out += ' ';
    appendTableCell(out, day.moon.rise, day.moon, day.moon.laterRises);
    appendTableCell(out, day.moon.transit, day.moon);
    appendTableCell(out, day.moon.set, day.moon, day.moon.laterSets);
    appendTableCell(out, day.sun.rise, day.sun, day.sun.laterRises);
    appendTableCell(out, day.sun.set, day.sun, day.sun.laterSets);
    out += percentText(day.litFraction);
    out += '\n';
}

std::string isoCell(const std::optional<ShownTime>& time) {
    return time ? isoTimeText(*time) : std::string();
}

// Every time of a list in one cell, a space between them.
void appendIsoList(std::string& out, const std::vector<ShownTime>& times) {
    for (std::size_t i = 0; i < times.size(); ++i) {
        out.append(i == 0 ? "" : " ").append(isoTimeText(times[i]));
    }
}

// The azimuth and its compass point, two cells, empty without the event.
void appendAzimuthCells(std::string& out, const std::optional<ShownTime>& event,
                        double azimuthDeg) {
    if (event) {
        out.append(oneDecimal(azimuthDeg)).append(",").append(compassPoint(azimuthDeg));
    } else {
        // This one comma parts two empty cells, the azimuth and its direction, so the later
        // columns stay in place.
        out += ',';
    }
}

// The cells must keep the order of the column names in appendHead, since nothing else ties a value
// to its name. The first eight hold single values, and the lists, azimuths and twilights follow.
void appendCsvRow(std::string& out, std::int64_t daySerial, const SkyDay& day) {
    const DayEvents& moon = day.moon;
    const DayEvents& sun = day.sun;
    out += isoDateText(daySerial) + "," + isoCell(moon.rise) + "," + isoCell(moon.transit) + "," +
           altitudeText(moon) + "," + isoCell(moon.set) + "," + isoCell(sun.rise) + "," +
           isoCell(sun.set) + "," + percentText(day.litFraction);
    // Moon before Sun and rises before sets gives moonrises, moonsets, sunrises, sunsets, the
    // order of the heading; the azimuth loop below relies on the same order.
    for (const DayEvents* events : {&moon, &sun}) {
        out += ',';
        appendIsoList(out, everyRise(*events));
        out += ',';
        appendIsoList(out, everySet(*events));
    }
    for (const DayEvents* events : {&moon, &sun}) {
        out += ',';
        appendAzimuthCells(out, events->rise, events->riseAzimuthDeg);
        out += ',';
        appendAzimuthCells(out, events->set, events->setAzimuthDeg);
    }
    // The heading names six columns here, a dawn and a dusk for civil, nautical and astronomical
    // twilight, so the day's twilights have to come in that order.
    for (const Twilight& twilight : day.twilights) {
        out.append(",").append(isoCell(twilight.dawn)).append(",").append(isoCell(twilight.dusk));
    }
    out += '\n';
}

// A number of the text table as JSON gives it, the same digits.
nlohmann::ordered_json jsonNumber(const std::string& text) {
    // Reading the rounded text back keeps 45.67 as 45.7 in the JSON too, rather than with the
    // digits of the unrounded value.
    return text.empty() ? nlohmann::ordered_json(nullptr)
                        : nlohmann::ordered_json(std::strtod(text.c_str(), nullptr));
}

// One object a line, as the full-moon list writes them.
void appendJsonElement(std::string& out, std::int64_t daySerial, const SkyDay& day, bool last) {
    const DayEvents& moon = day.moon;
    const DayEvents& sun = day.sun;
    // An ordered_json keeps its keys in the order they are added, so each line lists them alike,
    // beginning with the date.
    nlohmann::ordered_json element{{"date", isoDateText(daySerial)},
                                   {"moonrise", jsonTime(moon.rise)},
                                   {"transit", jsonTime(moon.transit)},
                                   {"transitAltitude", jsonNumber(altitudeText(moon))},
                                   {"moonset", jsonTime(moon.set)},
                                   {"sunrise", jsonTime(sun.rise)},
                                   {"sunset", jsonTime(sun.set)},
                                   {"litPercent", jsonNumber(percentText(day.litFraction))}};
    // The keys above hold one time each; these plural ones hold lists, for days on which an event
    // comes more than once.
    element["moonrises"] = jsonTimes(everyRise(moon));
    element["moonsets"] = jsonTimes(everySet(moon));
    element["sunrises"] = jsonTimes(everyRise(sun));
    element["sunsets"] = jsonTimes(everySet(sun));
    addJsonAzimuths(element, "moonrise", "moonset", moon);
    addJsonAzimuths(element, "sunrise", "sunset", sun);
    addJsonTwilights(element, day.twilights);
    // JSON allows no comma after the final element, so `last` must be true for the last day really
    // written and for no other.
    out.append("  ").append(element.dump()).append(last ? "\n" : ",\n");
}

}  // namespace

// The calendar file writer is built whatever the format, but only iCalendar output uses it, and
// `now` serves nothing else.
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
            // After the 13 characters of the date each heading fills 10, the width appendTableCell
            // gives a single time.
            out += "Date         Moonrise  Transit   Moonset   Sunrise   Sunset    Lit %\n";
            break;
        case MoonTimesFormat::csv:
            out +=
                "date,moonrise,transit,transit_altitude_deg,moonset,sunrise,sunset,lit_percent,"
                "moonrises,moonsets,sunrises,sunsets,moonrise_azimuth_deg,moonrise_direction,"
                "moonset_azimuth_deg,moonset_direction,sunrise_azimuth_deg,sunrise_direction,"
                "sunset_azimuth_deg,sunset_direction,civil_dawn,civil_dusk,nautical_dawn,"
                "nautical_dusk,astronomical_dawn,astronomical_dusk\n";
            break;
        case MoonTimesFormat::json:
            // The bracket opened here is closed by appendTail, so a run that leaves out the tail
            // leaves the array open.
            out += "[\n";
            break;
        case MoonTimesFormat::ics:
            calendarFile_.appendHead(out);
            break;
    }
}

// Only JSON needs `last`, for its comma; the other formats end each day alike.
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
            // A calendar file takes the Moon's events alone, so a day without a moonrise or
            // moonset adds nothing to it.
            appendCalendarEvents(out, day.moon);
            break;
    }
}

// Every moonrise of the day, then every moonset.
void MoonTimesWriter::appendCalendarEvents(std::string& out, const DayEvents& moon) const {
    // Events carry the instant itself and not the local clock. They are grouped by kind, so a
    // moonset at 03:00 is written after a moonrise at 15:00 of the same day.
    for (const ShownTime& rise : everyRise(moon)) {
        calendarFile_.appendTimedEvent(out, {"moonrise", "Moonrise", {}}, rise.unixSeconds);
    }
    for (const ShownTime& set : everySet(moon)) {
        calendarFile_.appendTimedEvent(out, {"moonset", "Moonset", {}}, set.unixSeconds);
    }
}

void MoonTimesWriter::appendSkippedDay(std::string& out, std::int64_t daySerial,
                                       std::string_view zoneName) const {
    // JSON gets no element here, so when the table ends on skipped dates, the day before them must
    // already have been added as the last.
    if (format_ == MoonTimesFormat::text) {
        out += skippedDateText(daySerial, zoneName) + "\n";
    }
}

// Text and CSV need no closing line. JSON closes its array even when no day was added, and "["
// followed by "]" is still a valid empty list.
void MoonTimesWriter::appendTail(std::string& out) const {
    if (format_ == MoonTimesFormat::json) {
        out += "]\n";
    } else if (format_ == MoonTimesFormat::ics) {
        calendarFile_.appendTail(out);
    }
}

}  // namespace tidewell
