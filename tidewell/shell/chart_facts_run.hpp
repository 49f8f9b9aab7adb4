// SPDX-License-Identifier: MIT
#pragma once

#include "tidewell/shell/command_line.hpp"

namespace tidewell {

// Writes what the chart of --date (or of today) says, in its --format, on standard output.
// Returns the exit code: 0, 1 when standard output failed ("Device fault" and its cause), or
// 141 when the reader of a pipe went away.
int printChartFactsOnCommandLine(const Request& request);

}  // namespace tidewell
