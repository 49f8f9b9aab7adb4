// SPDX-License-Identifier: MIT
#pragma once

// The real lunar eclipses in the user's local time: which local date has one's greatest
// eclipse, and whether a full moon has one.

#include <cstdint>
#include <optional>

#include "astronomy/lunar_eclipse.hpp"
#include "local_time/zone.hpp"

namespace tidewell::true_moon {

// The UT instant of an eclipse's greatest eclipse, in Unix seconds.
double greatestEclipseUnix(const astronomy::LunarEclipse& eclipse);

// The eclipse whose greatest eclipse falls on a local date, if one does.
std::optional<astronomy::LunarEclipse> lunarEclipseOnLocalDate(const local_time::Zone& zone,
                                                               std::int64_t daySerial);

}  // namespace tidewell::true_moon
