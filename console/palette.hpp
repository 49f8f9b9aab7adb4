// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace console {

inline constexpr int attributeCount = 16;
inline constexpr int hardwareColourCount = 64;

// Attribute -> one of the 64 hardware colours (2 bits each of red, green and blue).
using Palette = std::array<std::uint8_t, attributeCount>;

// Black, blue, green, cyan, red, magenta, brown (colour 20), light grey, then the bright eight.
inline constexpr Palette defaultPalette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// The names of the sixteen attributes under the default palette.
namespace colour {
inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int cyan = 3;
inline constexpr int red = 4;
inline constexpr int magenta = 5;
inline constexpr int brown = 6;
inline constexpr int lightGrey = 7;
inline constexpr int darkGrey = 8;
inline constexpr int lightBlue = 9;
inline constexpr int lightGreen = 10;
inline constexpr int lightCyan = 11;
inline constexpr int lightRed = 12;
inline constexpr int lightMagenta = 13;
inline constexpr int yellow = 14;
inline constexpr int white = 15;
}  // namespace colour

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Bits 0-2 are the 2/3-intensity blue, green and red; bits 3-5 add 1/3 of blue, green and red.
constexpr Rgb hardwareColourRgb(int colour) {
    auto channel = [colour](int highBit, int lowBit) {
        return static_cast<std::uint8_t>(((colour >> highBit) & 1) * 0xAA +
                                         ((colour >> lowBit) & 1) * 0x55);
    };
    return Rgb{channel(2, 5), channel(1, 4), channel(0, 3)};
}

constexpr Rgb attributeRgb(const Palette& palette, int attribute) {
    return hardwareColourRgb(palette[attribute & 15]);
}

}  // namespace console
