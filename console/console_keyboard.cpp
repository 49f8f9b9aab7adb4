// SPDX-License-Identifier: MIT
#include "console/console.hpp"

#include <algorithm>

namespace console {

namespace {

// Nothing on the page changes while a program waits for its key, so the wait needs no wake-up
// of its own; the host ends it at once for a key.
constexpr int keyWaitMs = 60 * 60 * 1000;

}  // namespace

bool Console::tookScreenshotKey(const KeyEvent& key) {
    if (!screenshotHook_ || key != KeyEvent::extended(scan::f12)) {
        return false;
    }
    screenshotHook_(visiblePage(), palette_);
    return true;
}

void Console::queueKey(std::optional<KeyEvent> key) {
    if (!key || tookScreenshotKey(*key)) {
        return;
    }
    if (key->kind == KeyEvent::Kind::breakKey) {
        fail("*Break*");
    }
    keys_.push(*key);
}

std::string Console::readKey() {
    presentIfDue();
    if (keys_.empty()) {
        queueKey(host_.pollKey());
    }
    return keys_.takeKeyText();
}

std::uint8_t Console::waitKey() {
    int frameWaitMs = presentIfDue();
    while (keys_.empty()) {
        queueKey(host_.waitKey(cutShortForFrame(keyWaitMs, frameWaitMs)));
        frameWaitMs = presentIfDue();
    }
    return keys_.takeCode().value();
}

void Console::idleUntilKey(int timeoutMs) {
    const int frameWaitMs = presentIfDue();
    if (!keys_.empty()) {
        return;
    }
    queueKey(host_.waitKey(cutShortForFrame(std::max(0, timeoutMs), frameWaitMs)));
}

}  // namespace console
