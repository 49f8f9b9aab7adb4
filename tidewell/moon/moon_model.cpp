// SPDX-License-Identifier: MIT
#include "tidewell/moon/moon_model.hpp"

#include "tidewell/almanac/almanac.hpp"

namespace tidewell {

// The date goes unused here: the message follows from the moon day alone, though an override may
// look at both.
std::string_view MoonModel::phaseMessageOn(const ChartDate& /*date*/, double moonDay) const {
    return moonDayMessageFor(moonDay);
}

std::string_view MoonModel::eclipseLineOn(const ChartDate& date) const {
    return isEclipseDate(date.year, date.month, date.day) ? totalEclipseLine : std::string_view();
}

}  // namespace tidewell
