// SPDX-License-Identifier: MIT
#include "console/page.hpp"

#include <algorithm>
#include <cstring>

namespace console {

namespace {

// Pixels are one byte each, so row 2 starts at byte 1280 and screenWidthPx also serves as the byte
// count for memcmp.
const std::uint8_t* rowStart(const Page& page, int yPx) {
    return page.pixels.data() + static_cast<std::ptrdiff_t>(yPx) * screenWidthPx;
}

bool rowsDiffer(const Page& before, const Page& after, int yPx) {
    return std::memcmp(rowStart(before, yPx), rowStart(after, yPx), screenWidthPx) != 0;
}

}  // namespace

// Whole-row comparisons find the first and last differing rows, then the rows between them widen
// the column span. Printed characters take no part.
std::optional<PixelRect> differingRect(const Page& before, const Page& after) {
    int top = 0;
    while (top < screenHeightPx && !rowsDiffer(before, after, top)) {
        ++top;
    }
    if (top == screenHeightPx) {
        return std::nullopt;
    }
    int bottom = screenHeightPx - 1;
    // Needs no lower bound, because row top is known to differ and stops the search.
    while (!rowsDiffer(before, after, bottom)) {
        --bottom;
    }
    // The span starts inverted so that any difference can set it. If only column 0 differs, left
    // drops to 0 and right is already 0; if only column 639 differs, left is already 639 and right
    // climbs to it.
    int left = screenWidthPx - 1;
    int right = 0;
    for (int yPx = top; yPx <= bottom; ++yPx) {
        const std::uint8_t* was = rowStart(before, yPx);
        const std::uint8_t* now = rowStart(after, yPx);
        // Only the columns outside the span found so far can widen it; a quick comparison
        // passes over them in the many rows where they are equal.
        if (std::memcmp(was, now, left) != 0) {
            left = static_cast<int>(std::mismatch(was, was + left, now).first - was);
        }
        const int pastRight = right + 1;
        if (std::memcmp(was + pastRight, now + pastRight, screenWidthPx - pastRight) != 0) {
            right = screenWidthPx - 1;
            while (was[right] == now[right]) {
                --right;
            }
        }
    }
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// Moves pixels only; the printed cells of the target page keep their old characters.
void copyRect(const Page& from, Page& to, const PixelRect& rect) {
    const int left = std::max(rect.x, 0);
    const int top = std::max(rect.y, 0);
    // Summed in 64 bits so that a large x plus width cannot overflow an int. With x -3 and width
    // 10, columns 0 to 6 are copied.
    const auto right = std::min<std::int64_t>(std::int64_t{rect.x} + rect.width, screenWidthPx);
    const auto bottom = std::min<std::int64_t>(std::int64_t{rect.y} + rect.height, screenHeightPx);
    if (right <= left) {
        return;
    }
    for (int yPx = top; yPx < bottom; ++yPx) {
        const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(yPx) * screenWidthPx + left;
        std::copy_n(from.pixels.begin() + start, right - left, to.pixels.begin() + start);
    }
}

}  // namespace console
