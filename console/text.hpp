// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "console/page.hpp"

namespace console {

// Replaces the whole cell at (row, col), both from 1: glyph pixels in the colour, the others 0.
// The page keeps the character as the cell's printed one.
void drawCharacterCell(Page& page, int row, int col, std::uint8_t code, int colour);
// Moves every text row up by one, printed characters with it, and blanks the bottom row.
void scrollUpOneRow(Page& page);
// The 80 characters printed in a text row (code page 437), without its trailing blanks, enlarged
// text in the row it covers included.  A cell reads as a blank unless the page still shows the
// character printed there, most of its ink in its colour on a different background: clearing
// it, drawing over it or printing a blank over it takes the character away; a line through it
// does not.
std::string textRow(const Page& page, int row);

}  // namespace console
