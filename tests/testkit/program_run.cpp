// SPDX-License-Identifier: MIT
#include "testkit/program_run.hpp"

namespace testkit {

console::ProgramExit runProgram(console::Console& console,
                                const std::function<void(console::Console&)>& program) {
    // Only ProgramExit counts as an ending; any other exception passes through to the caller and
    // so to the test.
    try {
        program(console);
    } catch (const console::ProgramExit& exit) {
        return exit;
    }
    return console::ProgramExit{};
}

}  // namespace testkit
