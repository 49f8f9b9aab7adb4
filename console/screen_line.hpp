// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/page.hpp"

namespace console {

// The line being edited, drawn from its start cell over as many rows as it needs.  It keeps
// the pixels under the blinking cursor mark so that the mark never stays behind.  A start or a
// cursor off the text grid is taken to the nearest cell on it.
class ScreenLine {
  public:
    ScreenLine(Page& page, int startRow, int startCol, int colour)
        : page_(page), startCell_(cellAt(startRow, startCol)), colour_(colour) {}
    ScreenLine(const ScreenLine&) = delete;
    ScreenLine& operator=(const ScreenLine&) = delete;
    ~ScreenLine() { hideCursor(); }

    void draw(const std::string& text);
    void showCursor(std::size_t index, bool inserting);
    void hideCursor();
    // The text row of the last character (of the start cell when the line is empty).
    int lastRow() const;

  private:
    // The cursor mark covers the bottom pixel rows of its cell: an underline while typing
    // overwrites, the lower half of the cell while it inserts.
    static constexpr int overwriteMarkRows = 2;
    static constexpr int insertMarkRows = cellHeightPx / 2;

    static int cellAt(int row, int col);
    static int rowOf(int cell) { return cell / textCols + 1; }
    static int colOf(int cell) { return cell % textCols + 1; }

    Page& page_;
    int startCell_ = 0;  // cell number, row by row from 0 at the top left
    int colour_ = 0;
    int drawnLength_ = 0;
    bool cursorShown_ = false;
    int cursorCell_ = 0;
    int markRows_ = 0;
    std::array<std::uint8_t, cellWidthPx * insertMarkRows> underMark_{};
};

}  // namespace console
