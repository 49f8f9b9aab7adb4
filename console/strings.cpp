// SPDX-License-Identifier: MIT
#include "console/strings.hpp"

#include <array>
#include <charconv>

namespace console {

namespace {

// The text with the 26 letters from `from` on moved to the 26 from `to` on.
std::string withLettersMoved(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) {
            c = static_cast<char>(c - from + to);
        }
    }
    return result;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that starts the text, 0 when it is none (a stray or
// truncated sequence, an overlong form, a surrogate, a code point beyond U+10FFFF).
std::size_t utf8Length(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < secondLow || byte(1) > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byte(i))) {
            return 0;
        }
    }
    return length;
}

// "\x" or "\u" and the hexadecimal digits of the value, at least `width` of them.
std::string hexEscape(std::string_view prefix, unsigned value, std::size_t width) {
    std::array<char, 8> digits{};
    const char* const end = std::to_chars(digits.begin(), digits.end(), value, 16).ptr;
    const std::string_view hex(digits.data(), static_cast<std::size_t>(end - digits.data()));
    const std::size_t padding = hex.size() < width ? width - hex.size() : 0;
    return std::string(prefix) + std::string(padding, '0') + std::string(hex);
}

// One character as it may go to a terminal: itself, or an escape for a control character.
std::string safeCharacter(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    switch (lead) {
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    if (sequence.size() == 1 && (lead < 0x20 || lead == 0x7F)) {
        return hexEscape("\\x", lead, 2);
    }
    // The C1 controls, U+0080 to U+009F, steer some terminals as ESC does.
    if (lead == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0) {
        return hexEscape("\\u", static_cast<unsigned char>(sequence[1]), 4);
    }
    return std::string(sequence);
}

}  // namespace

std::string terminalSafeText(std::string_view text, std::size_t maxCharacters, bool cut) {
    std::string safe;
    std::size_t characters = 0;
    while (!text.empty() && characters < maxCharacters) {
        const std::size_t length = utf8Length(text);
        if (length == 0) {
            safe += hexEscape("\\x", static_cast<unsigned char>(text[0]), 2);
            text.remove_prefix(1);
        } else {
            safe += safeCharacter(text.substr(0, length));
            text.remove_prefix(length);
        }
        ++characters;
    }
    if (cut || !text.empty()) {
        safe += "\u2026";
    }
    return safe;
}

std::string upperCase(std::string_view text) {
    return withLettersMoved(text, 'a', 'A');
}

std::string lowerCase(std::string_view text) {
    return withLettersMoved(text, 'A', 'a');
}

namespace {

std::string inQuotes(std::string_view text, std::size_t maxCharacters, bool cut) {
    std::string quotedText(1, '\'');
    quotedText.append(terminalSafeText(text, maxCharacters, cut)).push_back('\'');
    return quotedText;
}

}  // namespace

std::string quoted(std::string_view text, bool cut) {
    return inQuotes(text, quotedCharacters, cut);
}

std::string quotedFileName(std::string_view name) {
    constexpr std::size_t longestPath = 4096;
    return inQuotes(name, longestPath, false);
}

}  // namespace console
