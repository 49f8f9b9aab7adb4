// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.hpp"
#include "hosts/keys/browser_keys.hpp"
#include "hosts/keys/host_key_buffer.hpp"

namespace hosts {

using console::Host;
using console::KeyEvent;
using console::LocalTime;
using console::Page;
using console::Palette;
using console::PixelRect;

// The host of a run in a web page: a canvas that shows the visible page in the largest 4:3
// area of the window, the page's keyboard, the browser's local clock, a beep through the page's
// audio once a key has been pressed, a printer panel beside the screen, and the screen's text
// for screen readers.  Its waits sleep (the program's blocking loops are suspended and resumed
// around them), and a program busy for longer than a few milliseconds is suspended for a turn
// of the browser at its next picture or printed line, so the tab stays live.
// Only web_host.cpp and web/console_page.js see the page.
class WebHost : public Host {
  public:
    WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    void present(const Page& page, const Palette& palette, const PixelRect& changed) override;
    std::optional<KeyEvent> pollKey() override;
    std::optional<KeyEvent> waitKey(int timeoutMs) override;
    LocalTime localTime() override;
    std::int64_t monotonicMs() override;
    void sleepMs(int delayMs) override;
    void beep() override;
    bool printLine(std::string_view line) override;
    bool takeBreak() override;

    // A key press on the page, as it happens; what it meant tells the page whether to keep it
    // from the browser.
    BrowserKeyUse keyDown(const BrowserKeyPress& press);
    // Shows the notice at the end of a run and waits until the user starts the program again;
    // keys typed meanwhile are dropped.
    void waitForStartAgain(std::string_view notice);

  private:
    // Draws what was presented since the canvas was last drawn.
    void drawCanvas();
    // Lets the browser have a turn when the program has kept it waiting too long.
    void giveTurnIfBusy();
    // Hands the page the text of the screen, when it changed since it was last handed.
    void showText();

    HostKeyBuffer keys_;
    // The canvas's picture: one RGBA pixel per page pixel.
    std::vector<std::uint32_t> pixels_;
    // The page last presented, and its palette; shown_ is large, so it lives on the heap.
    std::vector<Page> shown_;
    Palette shownPalette_{};
    // What the canvas has not yet drawn of it.
    std::optional<PixelRect> undrawn_;
    bool textChanged_ = false;
    std::string shownText_;
    std::int64_t lastTurnMs_ = 0;
};

}  // namespace hosts
