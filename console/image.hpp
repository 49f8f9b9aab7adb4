#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "console/page.hpp"

namespace console {

// How a placed image combines with the page.
enum class PlaceMode { orBits = 0, andBits = 1, invertedCopy = 2, copy = 3, exclusiveOr = 4 };

// Number of 16-bit words a capture of a width x height rectangle needs: two header words
// (width, height), then per pixel row four bit planes of ceil(width / 8) bytes each.
std::size_t imageWords(int widthPx, int heightPx);

// Both return false when the call is impossible (buffer too small, bad header); the console
// turns that into "Illegal function call".  Corners may be given in any order.
bool captureImage(const Page& page, int x1, int y1, int x2, int y2, std::span<std::uint16_t> buffer);
bool placeImage(Page& page, const ClipRect& clip, int x, int y, std::span<const std::uint16_t> buffer,
                PlaceMode mode);

}  // namespace console
