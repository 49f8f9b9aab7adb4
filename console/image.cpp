// SPDX-License-Identifier: MIT
#include "console/image.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "console/lines_boxes.hpp"

namespace console {
namespace {

constexpr std::size_t headerWords = 2;
constexpr int planeCount = 4;

// Where a pixel's bits sit in an image buffer.
struct PlaneLayout {
    std::size_t bytesPerPlane = 0;

    // Rounds up to whole bytes, so each plane of a row starts on a byte boundary: 8 pixels take 1
    // byte, 9 take (9 + 7) / 8 = 2.
    explicit PlaneLayout(int widthPx)
        : bytesPerPlane((static_cast<std::size_t>(widthPx) + 7) / 8) {}

    // Byte n of the bit planes is in word 2 + n / 2, the even bytes in the low half.
    std::size_t wordIndex(int row, int plane, int col) const {
        return headerWords + byte(row, plane, col) / 2;
    }
    // Counts from the word's lowest bit: an odd byte adds 8, and a byte's leftmost pixel is its
    // bit 7. At width 9, row 1, plane 2, column 8 is byte (1 * 4 + 2) * 2 + 1 = 13, so word 2 + 6
    // = 8, shift 8 + 7 = 15.
    int shift(int row, int plane, int col) const {
        return static_cast<int>(byte(row, plane, col) % 2) * 8 + (7 - col % 8);
    }

  private:
    // The four planes of a row lie together before the next row starts. With one byte per plane,
    // two planes share a word.
    std::size_t byte(int row, int plane, int col) const {
        return (static_cast<std::size_t>(row) * planeCount + plane) * bytesPerPlane + col / 8;
    }
};

// Collects one bit from each plane: bits set in planes 0 and 2 give 1 + 4 = 5. The caller must
// have checked that the buffer covers the pixel.
std::uint8_t imagePixel(std::span<const std::uint16_t> buffer, const PlaneLayout& layout, int row,
                        int col) {
    int colour = 0;
    for (int plane = 0; plane < planeCount; ++plane) {
        colour |= ((buffer[layout.wordIndex(row, plane, col)] >> layout.shift(row, plane, col)) & 1)
                  << plane;
    }
    return static_cast<std::uint8_t>(colour);
}

// The one place where the modes differ.
std::uint8_t combine(PlaceMode mode, std::uint8_t pagePixel, std::uint8_t image) {
    switch (mode) {
        case PlaceMode::orBits:
            return pagePixel | image;
        case PlaceMode::andBits:
            return pagePixel & image;
        case PlaceMode::invertedCopy:
            // ~image is a negative int with its upper bits set, so it goes through colourAttribute
            // before it is stored.
            return colourAttribute(~image);
        case PlaceMode::copy:
            return image;
        case PlaceMode::exclusiveOr:
            return pagePixel ^ image;
    }
    // Reached only by a mode outside the enumerators; the page pixel then stays as it is.
    return pagePixel;
}

}  // namespace

// A negative size counts as 0, which leaves just the header. A 9 x 3 image needs 3 * 4 * 2 = 24
// bytes, so 2 + 12 = 14 words.
std::size_t imageWords(int widthPx, int heightPx) {
    const std::size_t bytes = static_cast<std::size_t>(std::max(heightPx, 0)) * planeCount *
                              PlaneLayout(std::max(widthPx, 0)).bytesPerPlane;
    return headerWords + (bytes + 1) / 2;
}

bool captureImage(const Page& page, int x1, int y1, int x2, int y2,
                  std::span<std::uint16_t> buffer) {
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int right = std::max(x1, x2);
    const int bottom = std::max(y1, y2);
    // With the corners sorted, these two being on the screen puts the whole rectangle there.
    if (!onScreen(left, top) || !onScreen(right, bottom)) {
        return false;
    }
    const int widthPx = right - left + 1;
    const int heightPx = bottom - top + 1;
    const std::size_t words = imageWords(widthPx, heightPx);
    if (buffer.size() < words) {
        return false;
    }
    buffer[0] = static_cast<std::uint16_t>(widthPx);
    buffer[1] = static_cast<std::uint16_t>(heightPx);
    // The loop below only ORs bits in, so old contents must go first. Words beyond the image keep
    // their values.
    std::fill(buffer.begin() + headerWords, buffer.begin() + words, 0);
    const PlaneLayout layout(widthPx);
    for (int row = 0; row < heightPx; ++row) {
        for (int col = 0; col < widthPx; ++col) {
            const std::uint8_t colour = page.at(left + col, top + row);
            for (int plane = 0; plane < planeCount; ++plane) {
                buffer[layout.wordIndex(row, plane, col)] |= static_cast<std::uint16_t>(
                    ((colour >> plane) & 1) << layout.shift(row, plane, col));
            }
        }
    }
    return true;
}

bool placeImage(Page& page, const PixelBox& clip, int x, int y,
                std::span<const std::uint16_t> buffer, PlaceMode mode) {
    if (buffer.size() < headerWords) {
        return false;
    }
    const int widthPx = buffer[0];
    const int heightPx = buffer[1];
    // The size comes from the buffer's own header, so it must be checked against the buffer's
    // length before any pixel is read.
    if (buffer.size() < imageWords(widthPx, heightPx)) {
        return false;
    }
    // Worked out in 64 bits: the image may be placed anywhere an int reaches.
    const PixelBox area = visibleArea(clip);
    // Columns and rows are counted within the image: with area.left 0 and x = -3, drawing starts
    // at column 3.
    const std::int64_t firstCol = std::max<std::int64_t>(0, std::int64_t{area.left} - x);
    const std::int64_t lastCol = std::min<std::int64_t>(widthPx - 1, std::int64_t{area.right} - x);
    const std::int64_t firstRow = std::max<std::int64_t>(0, std::int64_t{area.top} - y);
    const std::int64_t lastRow =
        std::min<std::int64_t>(heightPx - 1, std::int64_t{area.bottom} - y);
    // An image wholly outside the clip rectangle, or with a zero width or height, still counts as
    // placed.
    if (firstCol > lastCol || firstRow > lastRow) {
        return true;
    }
    const PlaneLayout layout(widthPx);
    // The narrowing is exact, as the bounds lie between 0 and 65534, and x + col and y + row stay
    // inside the visible area.
    for (auto row = static_cast<int>(firstRow); row <= lastRow; ++row) {
        for (auto col = static_cast<int>(firstCol); col <= lastCol; ++col) {
            std::uint8_t& pixel = page.at(x + col, y + row);
            pixel = combine(mode, pixel, imagePixel(buffer, layout, row, col));
        }
    }
    return true;
}

}  // namespace console
