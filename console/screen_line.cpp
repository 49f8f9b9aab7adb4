// SPDX-License-Identifier: MIT
#include "console/screen_line.hpp"

#include <algorithm>

#include "console/text.hpp"

namespace console {

namespace {

constexpr int cellsPerPage = textRows * textCols;

}  // namespace

// Rows and columns count from 1, cells from 0: row 2, column 1 is cell 80.
int ScreenLine::cellAt(int row, int col) {
    return (std::clamp(row, 1, textRows) - 1) * textCols + std::clamp(col, 1, textCols) - 1;
}

// Goes by the last text drawn, not by the cursor: 80 characters from column 1 of row 1 end on row
// 1, though the cursor after them stands on row 2.
int ScreenLine::lastRow() const {
    return rowOf(startCell_ + std::max<int>(drawnLength_, 1) - 1);
}

void ScreenLine::draw(const std::string& text) {
    // The mark must go before any scrolling, because the pixels saved under it belong to its
    // present place on the page.
    hideCursor();
    const int length = static_cast<int>(text.size());
    // The cell after the text holds the cursor at the end of the line, so it must be on the page
    // too; the page scrolls up under the line as it grows past the bottom row.
    while (startCell_ + length >= cellsPerPage) {
        scrollUpOneRow(page_);
        startCell_ -= textCols;
    }
    // Runs over the longer of the old and new text, so that blanks wipe what a shortened line
    // leaves behind.
    for (int i = 0; i < std::max(length, drawnLength_); ++i) {
        const int cell = startCell_ + i;
        const auto code = static_cast<std::uint8_t>(i < length ? text[i] : ' ');
        drawCharacterCell(page_, rowOf(cell), colOf(cell), code, colour_);
    }
    drawnLength_ = length;
}

void ScreenLine::showCursor(std::size_t index, bool inserting) {
    // Otherwise a second call at the same cell would save the mark's own pixels as the background.
    hideCursor();
    const std::int64_t cell =
        startCell_ + static_cast<std::int64_t>(std::min<std::size_t>(index, cellsPerPage));
    cursorCell_ = static_cast<int>(std::clamp<std::int64_t>(cell, 0, cellsPerPage - 1));
    markRows_ = inserting ? insertMarkRows : overwriteMarkRows;
    const int left = (colOf(cursorCell_) - 1) * cellWidthPx;
    // Counts up from the bottom of the cell: in row 1 the mark starts at pixel row 7 when
    // inserting, 12 when overwriting.
    const int top = rowOf(cursorCell_) * cellHeightPx - markRows_;
    for (int y = 0; y < markRows_; ++y) {
        for (int x = 0; x < cellWidthPx; ++x) {
            underMark_[y * cellWidthPx + x] = page_.at(left + x, top + y);
            page_.at(left + x, top + y) = static_cast<std::uint8_t>(colour_);
        }
    }
    cursorShown_ = true;
}

// Relies on the cell and mark height kept by showCursor; calling it with no mark shown does
// nothing.
void ScreenLine::hideCursor() {
    if (!cursorShown_) {
        return;
    }
    const int left = (colOf(cursorCell_) - 1) * cellWidthPx;
    const int top = rowOf(cursorCell_) * cellHeightPx - markRows_;
    for (int y = 0; y < markRows_; ++y) {
        for (int x = 0; x < cellWidthPx; ++x) {
            page_.at(left + x, top + y) = underMark_[y * cellWidthPx + x];
        }
    }
    cursorShown_ = false;
}

}  // namespace console
