// SPDX-License-Identifier: MIT
#include "hosts/keys/text_keys.hpp"

#include <cstdint>

#include "console/font.hpp"

namespace hosts {

using console::KeyEvent;
using console::unicodeToCp437;

namespace {

// Stands for any malformed sequence, so the caller needs no separate error path.
constexpr char32_t replacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Takes one code point off the front of text; a malformed sequence gives U+FFFD for its first
// byte, so decoding always moves on.
char32_t takeCodePoint(std::string_view& text) {
    // The text must not be empty, since front() reads its first byte; keysFromText checks this
    // before each call.
    const auto lead = static_cast<unsigned char>(text.front());
    int length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80) {
        length = 1;
        codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    }
    // Length is still 0 for a stray continuation byte or a lead of 0xF8 and above; the size check
    // keeps the loop below within the text.
    if (length == 0 || text.size() < static_cast<std::size_t>(length)) {
        text.remove_prefix(1);
        return replacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) {
            // Drops the lead alone, so 0xC3 followed by "A" still yields the "A" on the next call.
            text.remove_prefix(1);
            return replacement;
        }
        // Each continuation byte adds six bits: 0xC3 0xA9 starts as 3 and becomes 0xE9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    text.remove_prefix(length);
    return codePoint;
}

}  // namespace

std::vector<KeyEvent> keysFromText(std::string_view utf8) {
    std::vector<KeyEvent> keys;
    while (!utf8.empty()) {
        const std::uint8_t code = unicodeToCp437(takeCodePoint(utf8));
        if (code != 0) {
            keys.push_back(KeyEvent::character(code));
        }
    }
    return keys;
}

}  // namespace hosts
