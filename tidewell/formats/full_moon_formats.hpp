// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tidewell/formats/icalendar.hpp"
#include "tidewell/moon/moon_model.hpp"

namespace tidewell {

// How --full-moons writes its list: as P prints it, as an iCalendar file (RFC 5545), or as a
// JSON array.
enum class ListFormat { text, ics, json };

// One full moon of the list: the date of its line, the line as P prints it (which only the text
// format writes; the others may leave it empty), and the instant where the moon model gives
// one.
struct ListedFullMoon {
    std::int64_t year = 0;
    int month = 1;
    int day = 1;
    std::string_view printedLine;
    std::optional<FullMoonInstant> instant;
};

// Writes the list in a format: what goes before the first full moon, each full moon, and what
// goes after the last.  Every piece is whole lines with their ends (CRLF in iCalendar).
class FullMoonListWriter {
  public:
    // `nowUnixSeconds` is the creation time an iCalendar file stamps on its events, and the
    // moon model's name goes into the calendar's name, such as "true Moon".
    FullMoonListWriter(ListFormat format, std::int64_t nowUnixSeconds,
                       std::string_view moonModelName);

    ListFormat format() const { return format_; }
    void appendHead(std::string& out) const;
    // `last` for the list's last full moon, after which a JSON array has no comma.
    void appendFullMoon(std::string& out, const ListedFullMoon& fullMoon, bool last) const;
    void appendTail(std::string& out) const;

  private:
    ListFormat format_;
    // Its name, e.g. "Tidewell: full moons of the true Moon".  A full moon is one instant
    // everywhere: its events have no place.
    CalendarFileWriter calendarFile_;
};

// ISO 8601 texts: a date "1990-03-15" (years beyond 0 to 9999 expanded to a sign and six
// digits, "+010000-01-05", "-000044-03-15", as ECMAScript's Date reads them); an instant at the
// minute of the list line and its offset, "1990-03-11T10:37:00+01:00"; and the computed instant
// in UTC to the second, "1990-03-11T09:37:26Z".
std::string isoDate(std::int64_t year, int month, int day);
std::string isoInstant(const FullMoonInstant& instant);
std::string isoUtcInstant(const FullMoonInstant& instant);

// A date in text for people, with the year as the chart shows it: "1990-03-15", "-1999-06-09"
// (at least four digits of year, a minus before year 0).
std::string textDate(std::int64_t year, int month, int day);

}  // namespace tidewell
