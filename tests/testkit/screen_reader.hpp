#pragma once

#include <cstdint>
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

}  // namespace testkit
