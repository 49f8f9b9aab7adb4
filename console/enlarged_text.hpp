// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.hpp"

namespace console {

// Draws text on the active page, like every other drawing, at any pixel position, each font
// pixel an s x s block.  colour: low byte ink, high byte background, 255 for transparent.
// scale: low byte, normalised to 1-8 (0 is 8, 9 is 1).  Only the first (length mod 64)
// characters are drawn and a code 0 ends the text.  Like every drawing it leaves the pixels
// outside the console's clip rectangle alone.  The text is kept as text too (textRow in
// text.hpp): its characters, one cell after another, in the text row that holds the middle of
// its glyphs, from the column that holds the middle of the first.
void drawEnlargedText(console::Console& console, std::int16_t x, std::int16_t y,
                      std::string_view text, std::int16_t colour, std::int16_t scale);

}  // namespace console
