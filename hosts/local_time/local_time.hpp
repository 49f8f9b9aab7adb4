// SPDX-License-Identifier: MIT
#pragma once

// The user's time zone, as the host knows it: the one TZ names or the system's own on the
// desktop, the browser's in a web page.  The host builds it once and hands it to everything
// that shows local times; nothing above the hosts asks for a zone by itself.

#include <optional>
#include <string>

#include "local_time/zone.hpp"

namespace hosts {

// The user's zone; UTC where the zone chosen cannot be found.
local_time::Zone userZone();

// One line for standard error when the zone the user chose cannot be found and UTC stands in
// for it; none when the zone is known.
std::optional<std::string> unknownZoneWarning();

// The name of the zone in use as the zone database names it, such as "Australia/Sydney": the
// one TZ names, else the system's own (the browser's in a web page).  None for UTC, for a zone
// written out as a rule such as "CET-1", and where the system names none.
std::optional<std::string> zoneName();

}  // namespace hosts
