// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "console/console.hpp"
#include "hosts/common/host_options.hpp"

namespace hosts {

using console::Console;

// Opens the window, runs the program on a console whose F12 saves the screen into the current
// directory, and turns its end into the process exit code: 0 for a normal end or a closed
// window, the error's code after a fatal console error (reported on standard error at once,
// with failureReport), 2 for a printer file that cannot be opened, 1 when the window cannot be
// opened or another exception ends the program, which is reported too.  A printer file that
// the run created and never printed to is removed when the exit code is not 0.
int runInWindow(const ProgramInfo& info, const HostOptions& options,
                const std::function<void(Console&)>& program);

}  // namespace hosts
