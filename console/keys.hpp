// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace console {

// One key press as a host delivers it: an ordinary code page 437 character, an extended key
// (delivered to programs as code 0 followed by its scan code), or the break key.
struct KeyEvent {
    enum class Kind { character, extended, breakKey };
    Kind kind = Kind::character;
    std::uint8_t code = 0;  // the character, or the scan code of an extended key

    static constexpr KeyEvent character(std::uint8_t c) { return {Kind::character, c}; }
    static constexpr KeyEvent extended(std::uint8_t scan) { return {Kind::extended, scan}; }
    static constexpr KeyEvent breakKey() { return {Kind::breakKey, 0}; }
    bool operator==(const KeyEvent&) const = default;
};

// Scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t f1 = 59;  // F1-F10 are 59-68
inline constexpr std::uint8_t f10 = 68;
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t pageUp = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t pageDown = 81;
inline constexpr std::uint8_t insert = 82;
inline constexpr std::uint8_t del = 83;
inline constexpr std::uint8_t ctrlLeft = 115;
inline constexpr std::uint8_t ctrlRight = 116;
inline constexpr std::uint8_t ctrlEnd = 117;
inline constexpr std::uint8_t f11 = 133;
inline constexpr std::uint8_t f12 = 134;
}  // namespace scan

namespace keycode {
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t tab = 9;
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t escape = 27;
}  // namespace keycode

}  // namespace console
