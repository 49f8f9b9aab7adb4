// SPDX-License-Identifier: MIT
#include "console/screen_timing.hpp"

#include <algorithm>

namespace console {

int FramePacer::msUntilFrameDue(std::int64_t nowMs) const {
    // The first frame never waits, whatever the clock's starting value.
    if (!shownOnce_) {
        return 0;
    }
    // A frame shown at 100 leaves 11 ms to wait at 105, and none from 116 on.
    return static_cast<int>(std::max<std::int64_t>(0, lastFrameMs_ + frameMs - nowMs));
}

void FramePacer::frameShown(std::int64_t nowMs) {
    shownOnce_ = true;
    lastFrameMs_ = nowMs;
}

int cutShortForFrame(int waitMs, int frameWaitMs) {
    return frameWaitMs > 0 ? std::min(frameWaitMs, waitMs) : waitMs;
}

int CursorBlink::msUntilTurn(std::int64_t nowMs) const {
    return static_cast<int>(std::max<std::int64_t>(0, turnAtMs_ - nowMs));
}

bool CursorBlink::turnIfDue(std::int64_t nowMs) {
    if (nowMs < turnAtMs_) {
        return false;
    }
    shown_ = !shown_;
    // Counted from now, not from the missed due time, so a late call turns the cursor once instead
    // of catching up: due at 250 but called at 600, it turns next at 850.
    turnAtMs_ = nowMs + blinkMs;
    return true;
}

}  // namespace console
