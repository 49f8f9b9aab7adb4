// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace calendar {

// How a clock time is written: "19:58", "19:58:07" (ISO 8601's extended form) or "195807" (its
// basic form, as iCalendar writes it).
enum class ClockForm { hoursMinutes, extended, basic };

// The clock of a second of the day, 0 to 86399, appended to `out`.  The digits are made by hand:
// a long list writes millions of them.
inline void appendClock(std::string& out, std::int64_t secondOfDay, ClockForm form) {
    const auto second = static_cast<int>(secondOfDay);
    const std::array<int, 3> parts{second / 3600, second / 60 % 60, second % 60};
    const std::size_t count = form == ClockForm::hoursMinutes ? 2 : 3;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && form != ClockForm::basic) {
            out += ':';
        }
        out += static_cast<char>('0' + parts[i] / 10);
        out += static_cast<char>('0' + parts[i] % 10);
    }
}

// A clock time alone, "19:58".
inline std::string clockOf(std::int64_t secondOfDay, ClockForm form) {
    std::string text;
    appendClock(text, secondOfDay, form);
    return text;
}

}  // namespace calendar
