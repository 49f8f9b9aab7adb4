// SPDX-License-Identifier: MIT
#pragma once

// Zones from the system's zone database: its files, read as the database writes them, and the
// zone that TZ or the system names.

#include <optional>
#include <string>
#include <string_view>

#include "local_time/zone.hpp"

namespace hosts {

// A zone from the bytes of a zone database file, named as given; none for bytes that are no
// such file.
std::optional<local_time::Zone> zoneFromFileBytes(std::string name, std::string_view bytes);

// A zone of the database by its name, such as "Europe/Berlin"; "posix/" and "right/" before
// the name are the same place (the programs count no leap seconds).  None where the database
// has no such zone.
std::optional<local_time::Zone> databaseZone(std::string_view name);

// The zone chosen by the value of TZ (none where it is unset) or else by the system's zone
// file, and the one line for standard error where that zone is not found and UTC stands in.
struct ChosenZone {
    local_time::Zone zone;
    std::optional<std::string> warning;
    std::optional<std::string> databaseName;  // the zone's name in the database, if it has one
};
ChosenZone zoneChosenBy(const std::optional<std::string>& tz, const std::string& systemZoneFile);

}  // namespace hosts
