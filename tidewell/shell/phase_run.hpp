// SPDX-License-Identifier: MIT
#pragma once

#include "tidewell/shell/command_line.hpp"

namespace tidewell {

// Prints the true Moon's next principal phases of --phases in its --format, from --date or
// today, to standard output.  Returns the exit code: 0, 2 when the list would pass the last
// year of the true Moon or, in a calendar file, start before the years that one holds, and as
// the other lists after a fault or a stop signal.
int printPhasesOnCommandLine(const Request& request);

}  // namespace tidewell
