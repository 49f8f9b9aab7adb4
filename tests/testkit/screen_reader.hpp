// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "console/page.hpp"

namespace testkit {

// Reads what a user sees in a text cell by matching its pixels against the font: a cell whose
// non-zero pixels form exactly one glyph's ink in one colour gives that glyph's code.  Blank
// cells read as ' '.  nullopt when the cell holds anything else (graphics, mixed colours).
std::optional<std::uint8_t> readCell(const console::Page& page, int row, int col);
// The ink colour of a cell (0 for a blank cell), or -1 when the cell mixes colours.
int cellColour(const console::Page& page, int row, int col);
// Columns firstCol..lastCol of a row; unreadable cells show as '?'.
std::string readRow(const console::Page& page, int row, int firstCol = 1, int lastCol = 80);
// As readRow, with trailing blanks removed.
std::string readRowTrimmed(const console::Page& page, int row, int firstCol = 1, int lastCol = 80);

// Looks at one pixel of a cell: its page position, and whether the glyph has ink there.
using GlyphPixelCheck = std::function<bool(int xPx, int yPx, bool ink)>;
// Whether the check holds for every pixel of the cell at (row, col) against glyph `code`.
bool everyGlyphPixel(int row, int col, std::uint8_t code, const GlyphPixelCheck& holds);
// Pixels a cell check leaves out, such as those of a line drawn through the cell.
using PixelFilter = std::function<bool(int xPx, int yPx)>;
// Whether the cell at (row, col) shows glyph `code` in `colour` on black: every ink pixel in the
// colour and every other pixel 0, apart from the pixels that `leaveOut` names.
bool cellShowsGlyph(const console::Page& page, int row, int col, std::uint8_t code, int colour,
                    const PixelFilter& leaveOut = {});

}  // namespace testkit
