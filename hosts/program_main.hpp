// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "console/console.hpp"
#include "hosts/common/host_options.hpp"

namespace hosts {

using console::Console;

// The whole command line of a program that has no options of its own: the host options
// (--printer FILE, --fullscreen, --scale N, --help, --version), then the program on the host's
// console.  Each host defines it: the window's on the desktop, the page's in a web page.
int programMain(int argc, char** argv, const ProgramInfo& info,
                const std::function<void(Console&)>& program);

}  // namespace hosts
