// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "console/page.hpp"

namespace console {

// The 256 code page 437 glyphs, cellHeightPx bytes each, top row first, most significant bit
// leftmost, a 1 bit is ink.  Generated from the Terminus 8x14 font by console/tools/make_font.py.
extern const std::array<std::uint8_t, 256 * cellHeightPx> fontGlyphs;

inline std::span<const std::uint8_t, cellHeightPx> glyph(std::uint8_t code) {
    return std::span<const std::uint8_t, cellHeightPx>(fontGlyphs.data() + code * cellHeightPx,
                                                       cellHeightPx);
}

// The Unicode code point each code page 437 character shows.
extern const std::array<char32_t, 256> cp437ToUnicode;
// The code page 437 character for a code point, or 0 when it has none.
std::uint8_t unicodeToCp437(char32_t codePoint);

}  // namespace console
