// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.hpp"

namespace hosts {

using console::Host;
using console::KeyEvent;
using console::LocalTime;
using console::Page;
using console::Palette;
using console::PixelRect;

// A host without a window, for tests and for pictures taken without a display: keys from a
// script, a fixed clock that moves only when the program sleeps or idles, and a printer that
// collects lines.  When the script has run out and the program asks
// for a key, the run ends at once (ProgramExit, Reason::scriptEnded), so tests never hang.
// A key step is taken by one poll or wait without any time passing.
class HeadlessHost : public Host {
  public:
    // Script building; each call appends.
    // One character key per byte; '\n' types Enter (code 13).
    HeadlessHost& type(std::string_view text);
    HeadlessHost& press(std::uint8_t scanCode);  // an extended key
    HeadlessHost& pressBreak();
    // One poll or wait that finds no key and lets elapsedMs pass (a wait's own timeout does not
    // count: the step says how long the user kept still).
    HeadlessHost& idle(int elapsedMs = 0);
    // The user keeps still for elapsedMs, as the real clock runs: each wait in that time finds
    // no key and lasts its whole timeout (or what is left of the time).  A poll, or a wait of
    // no time, lasts a millisecond, so that a program that only polls comes to the end too.
    HeadlessHost& stillFor(int elapsedMs);

    // The clock reads this time now and moves on from it as the program sleeps or idles.
    void setLocalTime(const LocalTime& time);
    // The printer fails from the (n+1)th line on, with an input/output error.
    void failPrinterAfter(int lines) { printerFailsAfter_ = lines; }
    // The printer is a file that the screen names, as a window's is in the documents folder.
    void printToFile(std::string file) { printerFile_ = std::move(file); }

    const std::vector<std::string>& printedLines() const { return printed_; }
    // The picture as the presents built it up, each copying only its changed rectangle.
    const Page& presentedPage() const { return presented_; }
    const Palette& presentedPalette() const { return presentedPalette_; }
    int presentCount() const { return presentCount_; }
    const PixelRect& lastChangedRect() const { return lastChanged_; }
    int pollCount() const { return polls_; }
    int waitCount() const { return waits_; }
    int beepCount() const { return beeps_; }
    std::int64_t elapsedMs() const { return nowMs_; }
    bool scriptEmpty() const { return script_.empty(); }

    // Throws std::logic_error for a changed rectangle that is empty or leaves the page.
    void present(const Page& page, const Palette& palette, const PixelRect& changed) override;
    std::optional<KeyEvent> pollKey() override;
    std::optional<KeyEvent> waitKey(int timeoutMs) override;
    LocalTime localTime() override;
    std::int64_t monotonicMs() override { return nowMs_; }
    void sleepMs(int delayMs) override;
    void beep() override { ++beeps_; }
    bool printLine(std::string_view line) override;
    std::error_code printerFault() const override;
    std::string printerFile() const override { return printerFile_; }
    // True when the break key is among the keys that the script types before its next pause;
    // takes it and leaves the others.
    bool takeBreak() override;

  private:
    bool printerFailing() const;

    struct Step {
        enum class Kind { key, idle, still };
        Kind kind = Kind::key;
        int elapsedMs = 0;  // of an idle step; what is left of a still one
        KeyEvent key{};
    };
    // Takes the next step for a poll or wait that may last up to timeoutMs.
    std::optional<KeyEvent> nextStep(int timeoutMs);
    void advance(int elapsedMs);

    std::deque<Step> script_;
    LocalTime startTime_{};
    std::int64_t startMs_ = 0;  // monotonic time at which the clock read startTime_
    std::int64_t nowMs_ = 0;
    std::vector<std::string> printed_;
    int printerFailsAfter_ = -1;
    std::string printerFile_;
    Page presented_{};
    Palette presentedPalette_{};
    int presentCount_ = 0;
    PixelRect lastChanged_{};
    int beeps_ = 0;
    int polls_ = 0;
    int waits_ = 0;
};

}  // namespace hosts
