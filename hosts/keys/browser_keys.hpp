// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "console/keys.hpp"

namespace hosts {

using console::KeyEvent;

// A key press as a browser reports it: the KeyboardEvent's key (the character typed, or a name
// such as "ArrowLeft"), its code (the physical key, such as "Numpad7") and the modifier states;
// and whether the user has text of the page selected, which Ctrl+C then copies.
struct BrowserKeyPress {
    std::string_view key;
    std::string_view code;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    bool numLock = true;
    bool shift = false;
    bool textSelected = false;
};

// What a browser key press means to the page (which knows these numbers).
enum class BrowserKeyUse {
    none = 0,              // the browser keeps it (Ctrl+R, F5, Shift alone, a dead key)
    consoleKeys = 1,       // it gave the program keys
    fullscreenToggle = 2,  // Alt+Enter, which switches the page between window and full screen
    leaveScreen = 3,       // F6, which takes the keyboard from the screen to the page's controls
    sharedKeys = 4,        // it gave the program keys, and the browser may act on it as well
};

struct BrowserKeyResult {
    BrowserKeyUse use = BrowserKeyUse::none;
    std::vector<KeyEvent> keys;
};

// The console keys a browser key press gives, through the same mapping as the window's: control
// keys, extended keys and the break key by name, and the typed character in code page 437.
// The keys the browser itself is known by stay with it and give the program nothing: reload
// (F5), full screen (F11), the developer tools (F12, Ctrl+Shift+C), back and forward (Alt+Left,
// Alt+Right), and copy (Ctrl+C while text is selected).  Escape, which only the line editor needs,
// goes to the program and is left to the browser too.
BrowserKeyResult keysFromBrowser(const BrowserKeyPress& press);

}  // namespace hosts
