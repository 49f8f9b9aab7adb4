#include "console/flood_fill.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/lines_boxes.hpp"

namespace console {
namespace {

struct Seed {
    int xPx = 0;
    int yPx = 0;
};

}  // namespace

void floodFill(Page& page, const ClipRect& clip, int x, int y, int fillColour, int borderColour) {
    const ClipRect area = visibleArea(clip);
    const std::uint8_t border = colourAttribute(borderColour);
    if (!area.contains(x, y) || page.at(x, y) == border) {
        return;
    }
    const std::uint8_t fill = colourAttribute(fillColour);
    // A fill in the border colour closes every pixel it sets.  Any other fill needs a mask to
    // tell which pixels are done: the region may already hold pixels of the fill colour, and
    // filling them again would never end.
    const bool needsMask = fill != border;
    std::vector<std::uint8_t> done(needsMask ? page.pixels.size() : 0, 0);
    auto open = [&](std::ptrdiff_t index) {
        return page.pixels[index] != border && !(needsMask && done[index]);
    };
    auto indexOf = [](int xPx, int yPx) {
        return static_cast<std::ptrdiff_t>(yPx) * screenWidthPx + xPx;
    };

    // Each seed fills the whole run of open pixels through it, then leaves one seed for every
    // open run touching it in the rows above and below.
    std::vector<Seed> seeds{{x, y}};
    while (!seeds.empty()) {
        const Seed seed = seeds.back();
        seeds.pop_back();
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
                done[rowStart + xPx] = 1;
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
                    seeds.push_back({xPx, yPx});
                }
                inRun = isOpen;
            }
        }
    }
}

}  // namespace console
