// SPDX-License-Identifier: MIT
#include "tidewell/formats/local_date_text.hpp"

#include "calendar/day_serial.hpp"
#include "tidewell/almanac/month_table.hpp"

namespace tidewell {

// Builds an English date from a day serial, day first and without padding, taking the month's name
// from the month table; the sentence for a skipped date starts with the same text.
std::string longDateText(std::int64_t daySerial) {
    const calendar::CalendarDate date = calendar::dateOfDaySerial(daySerial);
    return std::to_string(date.day) + " " + std::string(monthNameOf(date.month)) + " " +
           std::to_string(date.year);
}

std::string skippedDateText(std::int64_t daySerial, std::string_view zoneName) {
    return longDateText(daySerial) + " did not happen in " + std::string(zoneName);
}

}  // namespace tidewell
