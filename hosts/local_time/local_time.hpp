// SPDX-License-Identifier: MIT
#pragma once

// Local time: the offset of the user's time zone from UT at an instant, as the host knows it
// (the system's zone database on the desktop, the browser's clock in a web page).  The programs
// turn instants into local times with it; nothing below them knows about zones.

#include <cstdint>
#include <optional>
#include <string>

namespace hosts {

// The zone's offset from UT (seconds east, which may have seconds of its own, as local mean
// time has) and its abbreviation at an instant, such as "CET"; the name may be empty.
struct ZoneOffset {
    std::int64_t offsetSeconds = 0;
    std::string name;
};
ZoneOffset zoneOffsetAt(std::int64_t unixSeconds);

// One line for standard error when the zone the user chose cannot be found and UT stands in
// for it; none when the zone is known.
std::optional<std::string> unknownZoneWarning();

// The name of the zone in use as the zone database names it, such as "Australia/Sydney": the
// one TZ names, else the system's own (the browser's in a web page).  None for UT, for a zone
// written out as a rule such as "CET-1", and where the system names none.
std::optional<std::string> zoneName();

}  // namespace hosts
