// SPDX-License-Identifier: MIT
#pragma once

// The table of --moon-times: a day a line of moonrise, transit, moonset, sunrise, sunset and
// the lit part at local noon, as an observatory's rise-and-set table gives them, in text, CSV,
// JSON or iCalendar (moonrise and moonset events).

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/formats/icalendar.hpp"
#include "tidewell/moon/place.hpp"

namespace tidewell {

enum class MoonTimesFormat { text, csv, json, ics };

class MoonTimesWriter {
  public:
    MoonTimesWriter(MoonTimesFormat format, const ObserverPlace& place, std::time_t now);
    void appendHead(std::string& out) const;
    void appendDay(std::string& out, std::int64_t daySerial, const SkyDay& day, bool last) const;
    // A date the zone skipped: one line in the text table, nothing in the files.
    void appendSkippedDay(std::string& out, std::int64_t daySerial,
                          std::string_view zoneName) const;
    void appendTail(std::string& out) const;

  private:
    void appendCalendarEvents(std::string& out, const DayEvents& moon) const;

    MoonTimesFormat format_ = MoonTimesFormat::text;
    ObserverPlace place_;
    CalendarFileWriter calendarFile_;
};

}  // namespace tidewell
