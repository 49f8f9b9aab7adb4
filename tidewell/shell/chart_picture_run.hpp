// SPDX-License-Identifier: MIT
#pragma once

#include "hosts/common/host_options.hpp"
#include "tidewell/shell/command_line.hpp"

namespace tidewell {

// Writes the chart of --date as the PNG file of --png, whole or not at all (FileReplacement):
// a path that cannot be written is found before anything is drawn.  Returns the exit code: 0,
// 2 when the path cannot be written, 1 when the writing failed, or the stop's exit code when a
// stop signal came before the picture took the file's name, which then stays as it was.
int writeChartPictureOnCommandLine(const Request& request, const hosts::HostOptions& options);

}  // namespace tidewell
