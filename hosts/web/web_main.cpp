// SPDX-License-Identifier: MIT
// programMain for a web page: the program runs on the page's host, and each time it ends the
// page says so and offers to start it again.  There is no command line and no exit code.

#include <memory>
#include <string>

#include "console/program_exit.hpp"
#include "hosts/program_main.hpp"
#include "hosts/web/web_host.hpp"

namespace hosts {

using console::Console;
using console::Host;
using console::ProgramExit;

namespace {

ProgramExit runOnce(Host& host, const std::function<void(Console&)>& program) {
    // On the heap: the console's pages are far larger than a web page's stack.
    const auto console = std::make_unique<Console>(host);
    try {
        program(*console);
    } catch (const ProgramExit& exit) {
        return exit;
    }
    return ProgramExit{};
}

// The screen keeps what the program left on it, an error report included; the notice below
// it tells the run is over.
std::string endNotice(const ProgramInfo& info, const ProgramExit& exit) {
    std::string notice = std::string(info.name) + " has ended";
    if (exit.reason == ProgramExit::Reason::error) {
        notice += ": " + exit.message;
    }
    return notice + ".";
}

}  // namespace

int programMain(int /*argc*/, char** /*argv*/, const ProgramInfo& info,
                const std::function<void(Console&)>& program) {
    WebHost host;
    for (;;) {
        const ProgramExit exit = runOnce(host, program);
        host.waitForStartAgain(endNotice(info, exit));
    }
}

}  // namespace hosts
