// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "quillmark/state.hpp"

namespace quillmark {

// The longest entry the conversion takes: one digit for each position up to the millions.
inline constexpr std::size_t maxDigits = 7;

// What the conversion takes: up to maxDigits decimal digits, leading zeros allowed, perhaps
// none.  Made only from text that is of that form, so the letter table is never read out of
// bounds, in any build.
class DecimalDigits {
  public:
    // nullopt for text that holds anything but the digits 0 to 9, or more than maxDigits.
    static constexpr std::optional<DecimalDigits> from(std::string_view text) {
        if (text.size() > maxDigits) {
            return std::nullopt;
        }
        for (const char c : text) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
        }
        return DecimalDigits(text);
    }
    constexpr std::string_view text() const { return {chars_.data(), size_}; }

  private:
    constexpr explicit DecimalDigits(std::string_view text) : size_(text.size()) {
        for (std::size_t i = 0; i < size_; ++i) {
            chars_[i] = text[i];
        }
    }
    std::array<char, maxDigits> chars_{};
    std::size_t size_ = 0;
};

// A numeral as the screen shows it: the letters, and the line above them in which an underscore
// bars the letter below it (a barred letter counts a thousand times).  The overbar line stops
// after the last barred letter, so it may be shorter than the letters or empty.
struct RomanNumeral {
    std::string letters;
    std::string overbarLine;
    bool operator==(const RomanNumeral&) const = default;
};

namespace detail {

// Letter group for each decimal position (units first) and digit.  From the ten thousands up
// the groups repeat those of the units, tens and hundreds, barred; the millions have no letter
// above a barred M, so they are written as up to nine of them.
inline constexpr std::array<std::array<std::string_view, 10>, maxDigits> letterGroups{{
    {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "M", "MM", "MMM", "MV", "V", "VM", "VMM", "VMMM", "MX"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "M", "MM", "MMM", "MMMM", "MMMMM", "MMMMMM", "MMMMMMM", "MMMMMMMM", "MMMMMMMMM"},
}};

// The thousands mix plain M with a barred V or X: the bar string reaches up to and including
// the barred letter and no further, so the bars of lower positions never need filling in.
inline constexpr std::array<std::string_view, 10> thousandsBars{"",  "",  "",  "",  " _",
                                                                "_", "_", "_", "_", " _"};

inline constexpr std::string_view underscores = "_________";
inline constexpr std::size_t thousandsPosition = 4;

// Bar string for a digit at a position (1 = units): none below the thousands, every letter
// from the ten thousands up.
constexpr std::string_view barString(std::size_t position, int digit) {
    if (position < thousandsPosition) {
        return {};
    }
    if (position == thousandsPosition) {
        return thousandsBars[digit];
    }
    return underscores.substr(0, letterGroups[position - 1][digit].size());
}

// The most letters a numeral takes: 9,888,888 has nine M for the millions and four letters for
// each lower position.
inline constexpr std::size_t maxLetters = 33;

// Letters or bars in fixed storage.  A numeral is built in this form so that its checks run at
// compile time with any standard library; not every one can build a std::string there.
struct FixedText {
    std::array<char, maxLetters> chars{};
    std::size_t size = 0;

    // A byte at a time: the groups are a few letters long, too short for a call to copy them.
    constexpr void append(std::string_view text) {
        for (const char c : text) {
            chars[size++] = c;
        }
    }
    constexpr std::string_view view() const { return {chars.data(), size}; }
};

struct FixedNumeral {
    FixedText letters;
    FixedText overbarLine;
};

constexpr FixedNumeral fixedNumeral(const DecimalDigits& entry) {
    const std::string_view digits = entry.text();
    FixedNumeral result;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t position = digits.size() - i;  // 1 ... maxDigits
        const int digit = digits[i] - '0';               // 0 ... 9
        result.letters.append(letterGroups[position - 1][digit]);
        result.overbarLine.append(barString(position, digit));
    }
    return result;
}

static_assert(fixedNumeral(*DecimalDigits::from("1991")).letters.view() == "MCMXCI");
static_assert(fixedNumeral(*DecimalDigits::from("1991")).overbarLine.view().empty());
static_assert(fixedNumeral(*DecimalDigits::from("1234567")).letters.view() == "MCCXXXMVDLXVII");
static_assert(fixedNumeral(*DecimalDigits::from("1234567")).overbarLine.view() == "______ _");
static_assert(fixedNumeral(*DecimalDigits::from("9888888")).letters.size == maxLetters);

}  // namespace detail

// Converts the digits one by one from the letter table; the value itself is never computed.
// An empty or all-zero entry gives an empty numeral.
inline RomanNumeral romanNumeral(const DecimalDigits& digits) {
    const detail::FixedNumeral numeral = detail::fixedNumeral(digits);
    return {std::string(numeral.letters.view()), std::string(numeral.overbarLine.view())};
}

// The numeral on one line, as plain text can carry it: each barred letter followed by a
// combining overline (U+0305), e.g. "X\u0305L\u0305V\u0305MMM" for 48000.
std::string unicodeNumeral(const RomanNumeral& numeral);
// The same appended to `out`, from the letters and the overbar line.
void appendUnicodeNumeral(std::string& out, std::string_view letters, std::string_view overbarLine);

// Why the converter cannot take an entry.
enum class EntryRefusal {
    notDigits,  // something other than the digits 0 to 9
    tooLong,    // more than maxDigits digits
};
// The entry as the converter takes it, or why it cannot; an empty entry it takes (it gives an
// empty numeral).
std::variant<DecimalDigits, EntryRefusal> checkedEntry(std::string_view entry);

// Sets the state's numeral and overbar line from its entry, as the converter took it.
void toRoman(QuillmarkState& state, const DecimalDigits& entry);

}  // namespace quillmark
