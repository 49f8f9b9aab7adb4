// SPDX-License-Identifier: MIT
#pragma once

#include "console/console.hpp"

namespace tidewell {

// The four information pages on page 1, each turned by any key; ends with page 0 active and
// visible again.
void showInformationPages(console::Console& console);

}  // namespace tidewell
