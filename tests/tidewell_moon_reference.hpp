#pragma once

// Dates and full moons worked out here from the calendar itself (std::chrono), so that the
// scenario tests can say where Tidewell must land without asking Tidewell.

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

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

// 1 January 1970 is Julian Day Number 2440588.
inline std::int64_t julianDayNumber(const CivilDate& date) {
    return sysDays(date).time_since_epoch().count() + 2440588;
}

// The moon day of a date: its age against 25 July 1995 in lunations of 29.5306 days (held in
// single precision), one day less than the remainder, the reference day itself the longest.
inline double referenceMoonDay(const CivilDate& date) {
    constexpr double lunation = 29.53059959411621;
    constexpr double backOne = -30.53059959411621;
    const double sinceReference = static_cast<double>(julianDayNumber(date) - 2449924);
    double moonDay = sinceReference - std::floor(sinceReference / lunation) * lunation + lunation;
    if (moonDay > lunation) {
        moonDay += backOne;
    }
    return moonDay;
}

inline int referenceDaysToFullMoon(const CivilDate& date) {
    const double moonDay = referenceMoonDay(date);
    int days = 0;
    if (moonDay > 13.99899959564209) {
        days = static_cast<int>(std::floor(29.53059959411621 - moonDay + 14.765299797058105));
    }
    if (moonDay < 14.765399932861328) {
        days = static_cast<int>(std::floor(14.765399932861328 - moonDay));
    }
    return days;
}

// Where one F (or one line of a printed list) takes the date: a day past the full moon.
inline CivilDate afterNextFullMoon(const CivilDate& date) {
    return addDays(date, referenceDaysToFullMoon(date) + 1);
}

inline std::string monthNameOf(int month) {
    static constexpr std::array<const char*, 12> names = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    return names[static_cast<std::size_t>(month - 1)];
}

// The printed list line of a date with a positive year.
inline std::string referenceListLine(const CivilDate& date) {
    return "Full Moon -  " + std::to_string(date.day) + "  " + monthNameOf(date.month) + "  " +
           std::to_string(date.year) + " ";
}

// The answers to the three date prompts.
inline std::string dateKeys(const CivilDate& date) {
    return std::to_string(date.year) + "\n" + std::to_string(date.month) + "\n" +
           std::to_string(date.day) + "\n";
}

}  // namespace tidewell_test
