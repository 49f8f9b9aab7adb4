#include "console/page.hpp"

#include <algorithm>
#include <cstring>

namespace console {

namespace {

const std::uint8_t* rowStart(const Page& page, int yPx) {
    return page.pixels.data() + static_cast<std::ptrdiff_t>(yPx) * screenWidthPx;
}

bool rowsDiffer(const Page& before, const Page& after, int yPx) {
    return std::memcmp(rowStart(before, yPx), rowStart(after, yPx), screenWidthPx) != 0;
}

}  // namespace

std::optional<PixelRect> differingRect(const Page& before, const Page& after) {
    int top = 0;
    while (top < screenHeightPx && !rowsDiffer(before, after, top)) {
        ++top;
    }
    if (top == screenHeightPx) {
        return std::nullopt;
    }
    int bottom = screenHeightPx - 1;
    while (!rowsDiffer(before, after, bottom)) {
        --bottom;
    }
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

void copyRect(const Page& from, Page& to, const PixelRect& rect) {
    for (int yPx = rect.y; yPx < rect.y + rect.height; ++yPx) {
        const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(yPx) * screenWidthPx + rect.x;
        std::copy_n(from.pixels.begin() + start, rect.width, to.pixels.begin() + start);
    }
}

}  // namespace console
