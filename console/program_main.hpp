#pragma once

#include <functional>

#include "console/console.hpp"
#include "console/host_options.hpp"

namespace console {

// Parses the host options (--printer FILE, --fullscreen, --scale N, --help, --version), opens
// the window, runs the program on a console and turns its end into the process exit code:
// 0 for a normal end or a closed window, the error's code after a fatal console error, 2 for a
// refused command line or printer file, 1 when the window cannot be opened.
int programMain(int argc, char** argv, const ProgramInfo& info,
                const std::function<void(Console&)>& program);

}  // namespace console
