// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "console/console.hpp"
#include "console/program_exit.hpp"
#include "hosts/headless/headless_host.hpp"

namespace testkit {

// Runs a program on a console over a headless host until it ends or the script runs dry.
// Returns how it ended; a normal return from the program counts as a normal end.
console::ProgramExit runProgram(console::Console& console,
                                const std::function<void(console::Console&)>& program);

}  // namespace testkit
