// SPDX-License-Identifier: MIT
#include "console/flood_fill.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "console/lines_boxes.hpp"

namespace console {

FloodFiller::FloodFiller() : doneMarks_(static_cast<std::size_t>(screenWidthPx) * screenHeightPx) {}

void FloodFiller::startMask() {
    if (++currentMark_ == 0) {
        std::fill(doneMarks_.begin(), doneMarks_.end(), std::uint8_t{0});
        currentMark_ = 1;
    }
}

void FloodFiller::fill(Page& page, const PixelBox& clip, int x, int y, int fillColour,
                       int borderColour) {
    const PixelBox area = visibleArea(clip);
    const std::uint8_t border = colourAttribute(borderColour);
    if (!area.contains(x, y) || page.at(x, y) == border) {
        return;
    }
    const std::uint8_t fill = colourAttribute(fillColour);
    // A fill in the border colour closes every pixel it sets.  Any other fill needs a mask to
    // tell which pixels are done: the region may already hold pixels of the fill colour, and
    // filling them again would never end.
    const bool needsMask = fill != border;
    if (needsMask) {
        startMask();
    }
    const std::uint8_t mark = currentMark_;
    auto open = [&](std::ptrdiff_t index) {
        return page.pixels[index] != border && !(needsMask && doneMarks_[index] == mark);
    };
    auto indexOf = [](int xPx, int yPx) {
        return static_cast<std::ptrdiff_t>(yPx) * screenWidthPx + xPx;
    };

    // Each seed fills the whole run of open pixels through it, then leaves one seed for every
    // open run touching it in the rows above and below.
    seeds_.assign(1, Seed{x, y});
    while (!seeds_.empty()) {
        const Seed seed = seeds_.back();
        seeds_.pop_back();
        const std::ptrdiff_t rowStart = indexOf(0, seed.yPx);
        if (!open(rowStart + seed.xPx)) {
            continue;
        }
        int left = seed.xPx;
        while (left > area.left && open(rowStart + left - 1)) {
            --left;
        }
        int right = seed.xPx;
        while (right < area.right && open(rowStart + right + 1)) {
            ++right;
        }
        for (int xPx = left; xPx <= right; ++xPx) {
            if (needsMask) {
                doneMarks_[rowStart + xPx] = mark;
            }
            page.pixels[rowStart + xPx] = fill;
        }
        for (const int yPx : {seed.yPx - 1, seed.yPx + 1}) {
            if (yPx < area.top || yPx > area.bottom) {
                continue;
            }
            bool inRun = false;
            for (int xPx = left; xPx <= right; ++xPx) {
                const bool isOpen = open(indexOf(xPx, yPx));
                if (isOpen && !inRun) {
                    seeds_.push_back({xPx, yPx});
                }
                inRun = isOpen;
            }
        }
    }
}

}  // namespace console
