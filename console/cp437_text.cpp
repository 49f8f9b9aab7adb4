// SPDX-License-Identifier: MIT
#include "console/cp437_text.hpp"

#include "console/font.hpp"

namespace console {

namespace {

// Turns code page 437 bytes into UTF-8 by looking up each byte's code point in a table and
// appending it as one to three bytes.
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // U+00E9 gives 0xC3 here and 0xA9 from the next line.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Code page 437 shows nothing beyond the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::string utf8FromCp437(std::string_view cp437) {
    std::string utf8;
    utf8.reserve(cp437.size());
    for (const char byte : cp437) {
        // Where char is signed, bytes from 0x80 up would be negative indexes without the cast.
        const char32_t codePoint = cp437ToUnicode[static_cast<unsigned char>(byte)];
        appendUtf8(utf8, codePoint == 0 ? U' ' : codePoint);
    }
    return utf8;
}

}  // namespace console
