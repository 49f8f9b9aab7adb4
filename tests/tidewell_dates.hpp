// SPDX-License-Identifier: MIT
#pragma once

// Dates worked out from the calendar itself (std::chrono), so that the scenario tests can say
// where a day step lands, which Julian Date it shows and how it is printed without asking
// Tidewell.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace tidewell_test {

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CivilDate&) const = default;
};

inline std::chrono::sys_days sysDays(const CivilDate& date) {
    return std::chrono::sys_days{std::chrono::year{date.year} /
                                 std::chrono::month{static_cast<unsigned>(date.month)} /
                                 std::chrono::day{static_cast<unsigned>(date.day)}};
}

inline CivilDate civilDate(std::chrono::sys_days days) {
    const std::chrono::year_month_day ymd{days};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

inline CivilDate addDays(const CivilDate& date, int days) {
    return civilDate(sysDays(date) + std::chrono::days{days});
}

inline int daysBetween(const CivilDate& from, const CivilDate& to) {
    return static_cast<int>((sysDays(to) - sysDays(from)).count());
}

// 1 January 1970 is Julian Day Number 2440588.
inline std::int64_t julianDayNumber(const CivilDate& date) {
    return sysDays(date).time_since_epoch().count() + 2440588;
}

inline constexpr std::array<const char*, 12> monthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

inline std::string monthNameOf(int month) {
    return monthNames[static_cast<std::size_t>(month - 1)];
}

// The printed list line of a date with a positive year.
inline std::string referenceListLine(const CivilDate& date) {
    return "Full Moon -  " + std::to_string(date.day) + "  " + monthNameOf(date.month) + "  " +
           std::to_string(date.year) + " ";
}

// The date a printed list line names.
inline CivilDate dateOfListLine(const std::string& line) {
    std::istringstream words(line.substr(std::string_view("Full Moon - ").size()));
    CivilDate date;
    std::string monthName;
    words >> date.day >> monthName >> date.year;
    const auto month = std::find(monthNames.begin(), monthNames.end(), monthName);
    date.month = static_cast<int>(month - monthNames.begin()) + 1;
    return date;
}

// The answers to the three date prompts.
inline std::string dateKeys(const CivilDate& date) {
    return std::to_string(date.year) + "\n" + std::to_string(date.month) + "\n" +
           std::to_string(date.day) + "\n";
}

}  // namespace tidewell_test
