#pragma once

#include <cstdint>

#include "console/page.hpp"

namespace console {

// Replaces the whole cell at (row, col), both from 1: glyph pixels in the colour, the others 0.
void drawCharacterCell(Page& page, int row, int col, std::uint8_t code, int colour);
// Moves every text row up by one and blanks the bottom row.
void scrollUpOneRow(Page& page);

}  // namespace console
