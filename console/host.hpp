// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "console/clock.hpp"
#include "console/keys.hpp"
#include "console/page.hpp"
#include "console/palette.hpp"

namespace console {

// The beep every host sounds: a square tone of this pitch and length.
inline constexpr int beepToneHz = 800;
inline constexpr int beepDurationMs = 150;

// What a program's console needs from the machine it runs on.  The SDL window host, the web
// page host and the scripted test host implement it; nothing else in the console knows which
// one it has.
// Any call may end the program by throwing ProgramExit (the window was closed, a script ran dry).
class Host {
  public:
    virtual ~Host() = default;

    // Shows a page through a palette now.  Only the pixels inside changed differ from the page
    // presented last, so a host need convert and send no others; changed is the whole page at
    // the first present and after a palette change, and it is never empty.
    virtual void present(const Page& page, const Palette& palette, const PixelRect& changed) = 0;
    // The next key press if one is waiting; never blocks and never sleeps.
    virtual std::optional<KeyEvent> pollKey() = 0;
    // Waits up to timeoutMs for a key press and returns as soon as one comes; nullopt when none
    // came in that time.
    virtual std::optional<KeyEvent> waitKey(int timeoutMs) = 0;
    virtual LocalTime localTime() = 0;
    // Milliseconds from an arbitrary start; never goes back.
    virtual std::int64_t monotonicMs() = 0;
    virtual void sleepMs(int delayMs) = 0;
    virtual void beep() = 0;
    // Sends one line (without its line end) to the printer; false when the device failed.
    virtual bool printLine(std::string_view line) = 0;
    // Why the last failed printLine failed, when the host knows; empty otherwise.
    virtual std::error_code printerFault() const { return {}; }
    // The file that printed lines are added to where the user would not find them otherwise
    // (a program started from a desktop menu), as a screen names it; empty where they go to a
    // device or a file the user chose.
    virtual std::string printerFile() const { return {}; }
    // Whether the break key was pressed since it was last taken, taking it; every other key
    // stays where it waits.  Never blocks: a run of printed lines asks after each line.
    virtual bool takeBreak() = 0;
};

}  // namespace console
