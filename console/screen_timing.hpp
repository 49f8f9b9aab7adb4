// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace console {

// Keeps the pictures sent to the host at least a frame time apart (about 60 a second), so a
// program that redraws in a tight loop does not flood the host.
class FramePacer {
  public:
    static constexpr int frameMs = 16;

    // How many ms a frame must still wait at nowMs; 0 when it may go out now.
    int msUntilFrameDue(std::int64_t nowMs) const;
    void frameShown(std::int64_t nowMs);

  private:
    bool shownOnce_ = false;
    std::int64_t lastFrameMs_ = 0;
};

// A wait of up to waitMs, cut short to frameWaitMs when a changed picture must go out then
// (frameWaitMs above 0, as long as it must still wait for its frame).
int cutShortForFrame(int waitMs, int frameWaitMs);

// The blink of the line editor's cursor: shown from the start, then turned over each time
// blinkMs have passed since it last turned.
class CursorBlink {
  public:
    static constexpr int blinkMs = 250;

    explicit CursorBlink(std::int64_t nowMs) : turnAtMs_(nowMs + blinkMs) {}

    bool shown() const { return shown_; }
    // How many ms are left at nowMs until the cursor turns over; 0 when it is due.
    int msUntilTurn(std::int64_t nowMs) const;
    // Turns the cursor over when it is due; true when it did.
    bool turnIfDue(std::int64_t nowMs);

  private:
    bool shown_ = true;
    std::int64_t turnAtMs_ = 0;
};

}  // namespace console
