// SPDX-License-Identifier: MIT
#include "hosts/headless/first_key_picture.hpp"

#include "console/program_exit.hpp"
#include "hosts/headless/headless_host.hpp"

namespace hosts {

using console::Console;
using console::LocalTime;
using console::ProgramExit;

std::unique_ptr<ShownPicture> pictureAtFirstKeyWait(const std::function<void(Console&)>& program,
                                                    const LocalTime& clock) {
    // An empty script: the first key the program asks for ends the run.
    auto host = std::make_unique<HeadlessHost>();
    host->setLocalTime(clock);
    // Declared after the host it is built on, so it is destroyed before it, also when an exception
    // leaves this function.
    auto console = std::make_unique<Console>(*host);
    try {
        program(*console);
    } catch (const ProgramExit& exit) {
        // A poll on the empty script ends the run just as a wait does. The page is read only now,
        // with everything drawn before that request.
        if (exit.reason != ProgramExit::Reason::scriptEnded) {
            throw;
        }
        return std::make_unique<ShownPicture>(
            ShownPicture{console->visiblePage(), console->palette()});
    }
    // The program returned without asking for a key, so there is no picture to give.
    throw ProgramExit{};
}

}  // namespace hosts
