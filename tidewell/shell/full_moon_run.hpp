// SPDX-License-Identifier: MIT
#pragma once

#include "hosts/common/host_options.hpp"
#include "tidewell/shell/command_line.hpp"

namespace tidewell {

// Prints the full-moon list of --full-moons in its --format, from the chart of --date or of
// today, to the printer, in blocks of whole lines where no terminal waits for each.  Returns
// the exit code: 0, 1 after a printer fault ("Device fault" and its cause), the stop's after a
// stop signal (exitCodeAfterStop), 141 when the reader of a pipe went away, 2 when the printer
// file cannot be opened or the list cannot be written in its format.
int printFullMoonsOnCommandLine(const Request& request, const hosts::HostOptions& options);

}  // namespace tidewell
