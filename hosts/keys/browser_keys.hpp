#pragma once

#include <string_view>
#include <vector>

#include "console/keys.hpp"

namespace console {

// A key press as a browser reports it: the KeyboardEvent's key (the character typed, or a name
// such as "ArrowLeft"), its code (the physical key, such as "Numpad7") and the modifier states.
struct BrowserKeyPress {
    std::string_view key;
    std::string_view code;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    bool numLock = true;
};

// What a browser key press means to the page (which knows these numbers).
enum class BrowserKeyUse {
    none = 0,              // the browser may keep it (Ctrl+R, Shift alone, a dead key)
    consoleKeys = 1,       // it gave the program keys
    fullscreenToggle = 2,  // Alt+Enter, which switches the page between window and full screen
};

struct BrowserKeyResult {
    BrowserKeyUse use = BrowserKeyUse::none;
    std::vector<KeyEvent> keys;
};

// The console keys a browser key press gives, through the same mapping as the window's: control
// keys, extended keys and the break key by name, and the typed character in code page 437.
BrowserKeyResult keysFromBrowser(const BrowserKeyPress& press);

}  // namespace console
