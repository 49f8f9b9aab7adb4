// SPDX-License-Identifier: MIT
#include <cstdlib>
#include <optional>
#include <string>

#include "hosts/local_time/local_time.hpp"
#include "hosts/local_time/zone_files.hpp"

namespace hosts {
namespace {

// Answers each question about the user's zone by reading TZ and choosing the zone afresh, with
// nothing kept between calls. An unset TZ is passed on as none, distinct from an empty one.
ChosenZone zoneOfThisProcess() {
    const char* tz = std::getenv("TZ");
    return zoneChosenBy(tz != nullptr ? std::optional<std::string>(tz) : std::nullopt,
                        "/etc/localtime");
}

}  // namespace

local_time::Zone userZone() {
    return zoneOfThisProcess().zone;
}

std::optional<std::string> unknownZoneWarning() {
    return zoneOfThisProcess().warning;
}

std::optional<std::string> zoneName() {
    return zoneOfThisProcess().databaseName;
}

}  // namespace hosts
