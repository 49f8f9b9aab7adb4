// SPDX-License-Identifier: MIT
#pragma once

#include "tidewell/shell/command_line.hpp"

namespace tidewell {

// Prints --moon-times N days from --date (or today) at the request's place in its --format.
// Returns the exit code: 0, 2 without a place, 1 after a fault writing, the stop's after a stop
// signal, 141 when the reader of a pipe went away.
int printMoonTimesOnCommandLine(const Request& request);

}  // namespace tidewell
