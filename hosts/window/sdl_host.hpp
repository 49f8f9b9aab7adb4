// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>

#include "console/host.hpp"
#include "hosts/common/host_options.hpp"
#include "hosts/files/line_printer.hpp"
#include "local_time/zone.hpp"

namespace hosts {

using console::Host;
using console::KeyEvent;
using console::LocalTime;
using console::Page;
using console::Palette;
using console::PixelRect;

// The host of a real run: a resizable window that shows the visible page in the largest
// centred 4:3 rectangle (as the 640 x 350 picture filled a 4:3 monitor), the keyboard of that
// window, the system clock, a beep on the sound device when there is one, and a line printer.
// Closing the window ends the program (ProgramExit, Reason::windowClosed).
class SdlHost : public Host {
  public:
    // Opens the window, windowScale times 640 x 480 (less when the screen is smaller), showing
    // the page's pixels scaled so; throws std::runtime_error, saying what failed, when there is
    // no display to open it on.  The printer must outlast the host; printerFile names the
    // printer's file for the screen, where the user would not find it otherwise.
    SdlHost(std::string_view title, WindowMode mode, int windowScale, PixelScaling pixels,
            LinePrinter& printer, std::string printerFile = {});
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    void present(const Page& page, const Palette& palette, const PixelRect& changed) override;
    std::optional<KeyEvent> pollKey() override;
    std::optional<KeyEvent> waitKey(int timeoutMs) override;
    LocalTime localTime() override;
    std::int64_t monotonicMs() override;
    void sleepMs(int delayMs) override;
    void beep() override;
    bool printLine(std::string_view line) override;
    std::error_code printerFault() const override;
    std::string printerFile() const override { return printerFile_; }
    // Takes a break key from the window or a SIGINT from the terminal.
    bool takeBreak() override;

  private:
    // The window, its keyboard queue and the sound device; only sdl_host.cpp sees inside.
    struct Window;
    std::unique_ptr<Window> window_;
    LinePrinter& printer_;
    std::string printerFile_;
    local_time::Zone zone_;  // the clock's
};

}  // namespace hosts
