#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "quillmark/state.hpp"

namespace quillmark {

// The longest entry the conversion takes: one digit for each position up to the millions.
inline constexpr std::size_t maxDigits = 7;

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

constexpr FixedNumeral fixedNumeral(std::string_view digits) {
    assert(digits.size() <= maxDigits);
    FixedNumeral result;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t position = digits.size() - i;  // 1 ... maxDigits
        const int digit = digits[i] - '0';               // 0 ... 9
        result.letters.append(letterGroups[position - 1][digit]);
        result.overbarLine.append(barString(position, digit));
    }
    return result;
}

static_assert(fixedNumeral("1991").letters.view() == "MCMXCI");
static_assert(fixedNumeral("1991").overbarLine.view().empty());
static_assert(fixedNumeral("1234567").letters.view() == "MCCXXXMVDLXVII");
static_assert(fixedNumeral("1234567").overbarLine.view() == "______ _");
static_assert(fixedNumeral("9888888").letters.size == maxLetters);

}  // namespace detail

// Converts up to maxDigits decimal digits (leading zeros allowed, nothing else) digit by digit
// from the letter table; the value itself is never computed.  An empty or all-zero text gives
// an empty numeral.
inline RomanNumeral romanNumeral(std::string_view digits) {
    const detail::FixedNumeral numeral = detail::fixedNumeral(digits);
    return {std::string(numeral.letters.view()), std::string(numeral.overbarLine.view())};
}

// Why the converter cannot take an entry; an entry of up to maxDigits digits (an empty one
// included, which gives an empty numeral) it takes.
enum class EntryRefusal {
    notDigits,  // something other than the digits 0 to 9
    tooLong,    // more than maxDigits digits
};
std::optional<EntryRefusal> entryRefusal(std::string_view entry);

// Sets the state's numeral and overbar line from its entry, which holds at most maxDigits
// digits.
void toRoman(QuillmarkState& state);

}  // namespace quillmark
