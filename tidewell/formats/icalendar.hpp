// SPDX-License-Identifier: MIT
#pragma once

// Calendar files (iCalendar, RFC 5545) of every list: the file's head, its events and its end,
// lines of CRLF folded at 75 octets.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/day_serial.hpp"
#include "tidewell/moon/place.hpp"

namespace tidewell {

// The years a calendar file holds: calendar programs read no year 0 or before, and an
// iCalendar date has four digits of year.
inline constexpr std::int64_t firstCalendarFileYear = 1;
inline constexpr std::int64_t lastCalendarFileYear = 9999;
// "iCalendar files hold the years 1 to 9999 only", for a refusal.
std::string calendarFileYearsText();

// What an event is: `kind` begins its identifier ("moonrise"), `summary` is its title
// ("Moonrise") and `description` its note, none when empty.
struct CalendarEvent {
    std::string_view kind;
    std::string_view summary;
    std::string_view description;
};

// Writes one calendar: its head, events and end, each piece whole lines.  Every event is free
// time (TRANSP:TRANSPARENT).  An event's identifier is made of its kind, its start and the
// place, so that it stays the same in every file made of it and two places' files merged in one
// calendar do not collide.
class CalendarFileWriter {
  public:
    // `name` is the calendar's name; `nowUnixSeconds` the creation time stamped on each event;
    // a place goes into each event's LOCATION and GEO and its identifier.
    CalendarFileWriter(std::string_view name, std::int64_t nowUnixSeconds,
                       const std::optional<ObserverPlace>& place);

    void appendHead(std::string& out) const;
    // An instant, which lasts a second: calendars show that as a time without a span.
    void appendTimedEvent(std::string& out, const CalendarEvent& event,
                          std::int64_t unixSeconds) const;
    // A whole day, from the date to the next.
    void appendAllDayEvent(std::string& out, const CalendarEvent& event,
                           const calendar::CalendarDate& date) const;
    void appendTail(std::string& out) const;

  private:
    void appendEventEnd(std::string& out, const CalendarEvent& event) const;

    std::string name_;
    std::string stamp_;       // DTSTAMP, e.g. "20261224T230000Z"
    std::string uidEnd_;      // after the start in each identifier: "@tidewell"
    std::string placeLines_;  // LOCATION and GEO, or nothing
};

// The place as a calendar names it: "Sydney, 33.87S, 151.22E", or "33.87S, 151.21E" for a
// place without a name.
std::string calendarPlaceName(const ObserverPlace& place);

// An iCalendar content line, folded and appended to `out`: lines longer than 75 octets are
// broken before that, a UTF-8 character never split, and each line goes on after CRLF and one
// blank.  With its CRLF.
void appendFoldedContentLine(std::string& out, std::string_view line);

// A TEXT value with its backslashes, semicolons, commas and line ends escaped.
std::string escapedText(std::string_view text);

// An instant as an iCalendar DATE-TIME in UTC, YYYYMMDDTHHMMSSZ, for the years 0 to 9999.
std::string utcDateTime(std::int64_t unixSeconds);

}  // namespace tidewell
