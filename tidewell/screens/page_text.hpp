// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "console/console.hpp"

namespace tidewell {

// Text at a place without moving the cursor to the next line, which on the last row would
// scroll the page.
inline void printAt(int row, int col, std::string_view text, console::Console& console) {
    console.locate(row, col);
    console.print(text);
}

}  // namespace tidewell
