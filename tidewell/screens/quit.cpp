// SPDX-License-Identifier: MIT
#include "tidewell/screens/quit.hpp"

#include "console/palette.hpp"

namespace tidewell {
namespace {

// After every fifth box; 35 pauses make the closing animation last about half a second.
constexpr int boxesPerPause = 5;
constexpr int pauseMs = 14;
// The 175th box, from (174, 174) to (465, 175), closes the last gap in the middle.
constexpr int lastTop = 175;

}  // namespace

Screen keyFallback(console::Console& console) {
    console.clearScreen();
    console.setColour(console::colour::yellow);
    return Screen::dateEntry;
}

Screen exitSequence(console::Console& console) {
    // Each outline lies one pixel inside the one before, so together they cover every pixel.
    int left = 0;
    int top = 0;
    int right = console::screenWidthPx - 1;
    int bottom = console::screenHeightPx - 1;
    int boxesSincePause = 0;
    do {
        console.box(left, top, right, bottom, console::colour::black);
        ++left;
        ++top;
        --right;
        --bottom;
        if (++boxesSincePause == boxesPerPause) {
            boxesSincePause = 0;
            console.pause(pauseMs);
        }
    } while (top != lastTop);
    return Screen::finished;
}

}  // namespace tidewell
