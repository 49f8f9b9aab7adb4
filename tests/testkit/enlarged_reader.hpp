// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "console/page.hpp"

namespace testkit {

// Reads `length` characters of enlarged text (each font pixel a scale x scale block) whose first
// cell has its top-left corner at (xPx, yPx): a cell reads as a glyph when its ink blocks are in
// inkColour and all its other pixels are colour 0.  Cells that match no glyph read as '?'.
std::string readEnlargedText(const console::Page& page, int xPx, int yPx, int scale, int length,
                             int inkColour);

}  // namespace testkit
