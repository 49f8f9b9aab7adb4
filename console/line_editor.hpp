// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "console/keys.hpp"

namespace console {

inline constexpr std::size_t maxLineLength = 255;

enum class EditStatus {
    more,      // the key was taken; keep feeding
    beep,      // the key was refused (the line is full); keep feeding
    done,      // Enter: the line is complete
    breakKey,  // Ctrl+C
};

// The state of one line being edited.  It does no I/O: the console draws `text` and the cursor
// after every key, so a test can drive it key by key.
struct LineEditor {
    std::string text;        // code page 437 characters, at most maxLineLength
    std::size_t cursor = 0;  // index into text, 0 to text.size()
    bool inserting = false;  // Ins toggles; typing overwrites until then
    int tabOrigin = 0;       // screen column (from 0) of text[0]; Tab stops are every 8 columns

    EditStatus feed(KeyEvent key);

  private:
    EditStatus moveOrErase(std::uint8_t scanCode);
    EditStatus typeCharacter(char c);
    EditStatus insertTab();
};

}  // namespace console
