// SPDX-License-Identifier: MIT
#include "console/font.hpp"

#include <algorithm>

namespace console {

std::uint8_t unicodeToCp437(char32_t codePoint) {
    // Code 0 is the blank cell, so a code point without a glyph and U+0000 both give 0.
    const auto found = std::find(cp437ToUnicode.begin(), cp437ToUnicode.end(), codePoint);
    return found == cp437ToUnicode.end()
               ? 0
               : static_cast<std::uint8_t>(found - cp437ToUnicode.begin());
}

}  // namespace console
