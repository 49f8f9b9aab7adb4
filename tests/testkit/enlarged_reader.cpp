// SPDX-License-Identifier: MIT
#include "testkit/enlarged_reader.hpp"

#include <array>
#include <cstdint>
#include <optional>

#include "console/font.hpp"

namespace testkit {

namespace {

using console::cellHeightPx;
using console::cellWidthPx;
using Bitmap = std::array<std::uint8_t, cellHeightPx>;

// The font bitmap a cell shows, or nullopt when a block is not uniform or not ink/black.
std::optional<Bitmap> cellBitmap(const console::Page& page, int cellXPx, int yPx, int scale,
                                 int inkColour) {
    Bitmap bitmap{};
    // Rows run from the top and bits from the left, and the walk ends at the first block that
    // breaks the rule, so one wrong pixel makes the whole cell unreadable.
    for (int fontRow = 0; fontRow < cellHeightPx; ++fontRow) {
        for (int bit = 0; bit < cellWidthPx; ++bit) {
            // At scale 3, bit 2 of a cell at x 10 is the block whose left edge is 10 + 2 * 3 = 16.
            const int blockX = cellXPx + bit * scale;
            const int blockY = yPx + fontRow * scale;
            const std::uint8_t first = page.at(blockX, blockY);
            // The top-left pixel stands for its block; the loops below hold the rest of the block
            // to it.
            if (first != 0 && first != inkColour) {
                return std::nullopt;
            }
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    if (page.at(blockX + dx, blockY + dy) != first) {
                        return std::nullopt;
                    }
                }
            }
            if (first != 0) {
                // The leftmost pixel is the high bit: bit 0 sets 0x80, bit 3 sets 0x10.
                bitmap[fontRow] = static_cast<std::uint8_t>(bitmap[fontRow] | (0x80 >> bit));
            }
        }
    }
    return bitmap;
}

bool showsGlyph(const Bitmap& bitmap, int code) {
    const auto ink = console::glyph(static_cast<std::uint8_t>(code));
    for (int fontRow = 0; fontRow < cellHeightPx; ++fontRow) {
        if (ink[fontRow] != bitmap[fontRow]) {
            return false;
        }
    }
    return true;
}

char readCell(const Bitmap& bitmap) {
    // Printable characters first, so a blank reads as ' ' and not as code 0.
    for (int code = ' '; code <= '~'; ++code) {
        if (showsGlyph(bitmap, code)) {
            return static_cast<char>(code);
        }
    }
    // This pass finds the glyphs outside ' ' to '~'. When two codes share a bitmap, the first one
    // tried is returned.
    for (int code = 0; code < 256; ++code) {
        if (showsGlyph(bitmap, code)) {
            return static_cast<char>(code);
        }
    }
    return '?';
}

}  // namespace

std::string readEnlargedText(const console::Page& page, int xPx, int yPx, int scale, int length,
                             int inkColour) {
    std::string text;
    for (int index = 0; index < length; ++index) {
        const int cellXPx = xPx + index * cellWidthPx * scale;
        const std::optional<Bitmap> bitmap = cellBitmap(page, cellXPx, yPx, scale, inkColour);
        // An unreadable cell still adds one character, so the characters after it keep their
        // positions.
        text += bitmap ? readCell(*bitmap) : '?';
    }
    return text;
}

}  // namespace testkit
