// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "console/page.hpp"

namespace console {

// Sets to fillColour every pixel 4-connected to the start through pixels that are not of the
// border colour, within the clip rectangle.  Iterative (a scanline stack): a fill can cover the
// whole screen.  The mask of done pixels and the stack are kept from one fill to the next, so
// that a fill allocates nothing and clears no mask once the first has run.
class FloodFiller {
  public:
    FloodFiller();

    void fill(Page& page, const PixelBox& clip, int x, int y, int fillColour, int borderColour);

  private:
    struct Seed {
        int xPx = 0;
        int yPx = 0;
    };

    // Starts a new mask on which no pixel is done.
    void startMask();

    // A pixel is done when its mark is the mark of the current fill; the marks of older fills
    // count as not done, so the mask needs clearing only when the marks wrap round.
    std::vector<std::uint8_t> doneMarks_;
    std::uint8_t currentMark_ = 0;
    std::vector<Seed> seeds_;
};

}  // namespace console
