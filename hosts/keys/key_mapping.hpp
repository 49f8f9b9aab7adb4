// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "console/keys.hpp"

namespace hosts {

using console::KeyEvent;

// A key as a window system or a browser names it, before it becomes a console key.  Each host
// turns its own key codes into these names; the mapping to code page 437 keys and extended
// codes below is shared, so every host gives a program the same keys.
enum class HostKey {
    other,  // a key that types text (through the host's text events) or means nothing here
    enter,
    keypadEnter,
    backspace,
    tab,
    escape,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    home,
    up,
    pageUp,
    left,
    right,
    end,
    down,
    pageDown,
    insert,
    del,
    // The numeric keypad's digit and point keys; they move the cursor while Num Lock is off.
    keypad0,
    keypad1,
    keypad2,
    keypad3,
    keypad4,
    keypad6,
    keypad7,
    keypad8,
    keypad9,
    keypadPeriod,
    letterC,  // with Ctrl, the break key
    pause,    // with Ctrl, the break key
};

struct HostKeyPress {
    HostKey key = HostKey::other;
    bool ctrl = false;
    bool alt = false;
    bool numLock = true;
};

// The console key for a key press that brings no text: control keys, extended keys and the
// break key.  Keys that type text come through the host's text events only (keysFromText), so
// none arrives twice; for those this gives nothing.
std::optional<KeyEvent> keyFromPress(const HostKeyPress& press);

// Alt+Enter, which a window host takes for itself to switch between window and full screen.
bool isFullscreenToggle(const HostKeyPress& press);

}  // namespace hosts
