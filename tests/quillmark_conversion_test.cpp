// SPDX-License-Identifier: MIT
#include "quillmark/conversion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "quillmark_sweep.hpp"

namespace quillmark {
namespace {

struct Example {
    std::string_view entry;
    std::string_view letters;
    std::string_view overbarLine;
};

// The worked examples, the edge cases of the bar rule and the leading-zero and empty entries.
constexpr std::array examples{
    Example{"1991", "MCMXCI", ""},
    Example{"3999", "MMMCMXCIX", ""},
    Example{"4000", "MV", " _"},
    Example{"5000", "V", "_"},
    Example{"6000", "VM", "_"},
    Example{"9000", "MX", " _"},
    Example{"14000", "XMV", "_ _"},
    Example{"40000", "XL", "__"},
    Example{"1000000", "M", "_"},
    Example{"1001000", "MM", "_"},
    Example{"1234567", "MCCXXXMVDLXVII", "______ _"},
    Example{"9999999", "MMMMMMMMMCMXCMXCMXCIX", "_____________ _"},
    Example{"1000", "M", ""},
    Example{"2000", "MM", ""},
    Example{"3000", "MMM", ""},
    Example{"7000", "VMM", "_"},
    Example{"8000", "VMMM", "_"},
    Example{"10000", "X", "_"},
    Example{"800000", "DCCC", "____"},
    Example{"9889000", "MMMMMMMMMDCCCLXXXMX", "_________________ _"},
    Example{"0012", "XII", ""},
    Example{"007", "VII", ""},
    Example{"", "", ""},
    Example{"0", "", ""},
    Example{"0000000", "", ""},
};

TEST(RomanNumeral, WorkedExamples) {
    for (const Example& example : examples) {
        SCOPED_TRACE(example.entry);
        const RomanNumeral numeral = romanNumeral(*DecimalDigits::from(example.entry));
        EXPECT_EQ(numeral.letters, example.letters);
        EXPECT_EQ(numeral.overbarLine, example.overbarLine);
    }
}

TEST(RomanNumeral, LongestNumeralHas33LettersAnd18Bars) {
    const RomanNumeral numeral = romanNumeral(*DecimalDigits::from("9888888"));
    EXPECT_EQ(numeral.letters, "MMMMMMMMMDCCCLXXXVMMMDCCCLXXXVIII");
    EXPECT_EQ(numeral.letters.size(), 33u);
    EXPECT_EQ(numeral.overbarLine, std::string(18, '_'));
}

// A textbook converter by repeated subtraction, unrelated to the digit table under test.
std::string standardRoman(int value) {
    static constexpr std::array<std::pair<int, std::string_view>, 13> symbols{{
        {1000, "M"},
        {900, "CM"},
        {500, "D"},
        {400, "CD"},
        {100, "C"},
        {90, "XC"},
        {50, "L"},
        {40, "XL"},
        {10, "X"},
        {9, "IX"},
        {5, "V"},
        {4, "IV"},
        {1, "I"},
    }};
    std::string result;
    for (const auto& [symbolValue, symbol] : symbols) {
        while (value >= symbolValue) {
            result += symbol;
            value -= symbolValue;
        }
    }
    return result;
}

TEST(RomanNumeral, AgreesWithStandardConverterUpTo3999) {
    for (int value = 1; value <= 3999; ++value) {
        const RomanNumeral numeral = romanNumeral(*DecimalDigits::from(std::to_string(value)));
        ASSERT_EQ(numeral.letters, standardRoman(value)) << value;
        ASSERT_EQ(numeral.overbarLine, "") << value;
    }
}

std::int64_t letterValue(char letter) {
    switch (letter) {
        case 'I':
            return 1;
        case 'V':
            return 5;
        case 'X':
            return 10;
        case 'L':
            return 50;
        case 'C':
            return 100;
        case 'D':
            return 500;
        case 'M':
            return 1000;
        default:
            return -1;
    }
}

// Reads a numeral the way a reader of the screen does: a bar multiplies its letter by a
// thousand, and a letter smaller than the one after it is subtracted.  -1 for a malformed one.
std::int64_t readBack(const RomanNumeral& numeral) {
    const std::string& letters = numeral.letters;
    const std::string& bars = numeral.overbarLine;
    if (bars.size() > letters.size() || bars.find_first_not_of(" _") != std::string::npos ||
        (!bars.empty() && bars.back() != '_')) {
        return -1;
    }
    auto valueAt = [&](std::size_t i) {
        const bool barred = i < bars.size() && bars[i] == '_';
        const std::int64_t value = letterValue(letters[i]);
        return value < 0 || !barred ? value : value * 1000;
    };
    std::int64_t total = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::int64_t value = valueAt(i);
        if (value < 0) {
            return -1;
        }
        const bool subtracted = i + 1 < letters.size() && value < valueAt(i + 1);
        total += subtracted ? -value : value;
    }
    return total;
}

// The entry as typed with leading zeros up to seven digits.
std::string sevenDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    return std::string(maxDigits - text.size(), '0') + text;
}

// The first value from `from` to `to` that goes wrong, -1 when none does: typed without leading
// zeros, toRoman must give a numeral of at most 33 letters and 19 bar places that reads back to
// the value; typed with leading zeros to seven digits, the same numeral.
std::int64_t firstMisread(std::int64_t from, std::int64_t to) {
    QuillmarkState state;
    for (std::int64_t value = from; value <= to; ++value) {
        state.entry = std::to_string(value);
        toRoman(state, *DecimalDigits::from(state.entry));
        const RomanNumeral numeral{state.numeral, state.overbarLine};
        if (readBack(numeral) != value || numeral.letters.size() > 33 ||
            numeral.overbarLine.size() > 19 ||
            romanNumeral(*DecimalDigits::from(sevenDigits(value))) != numeral) {
            return value;
        }
    }
    return -1;
}

// Every entry from 0 to 9,999,999, each with and without leading zeros.
TEST(ToRoman, EveryEntryReadsBackToItsValue) {
    for (const std::int64_t misread :
         quillmark_test::failuresInBlocks(0, 9'999'999, firstMisread)) {
        EXPECT_EQ(misread, -1) << "the numeral of " << misread << " goes wrong";
    }
}

TEST(ToRoman, ReplacesTheNumeralAndLeavesTheRestOfTheState) {
    QuillmarkState state{.entry = "5000", .lastNumber = "12", .numeral = "", .overbarLine = ""};
    toRoman(state, *DecimalDigits::from(state.entry));
    EXPECT_EQ(state.numeral, "V");
    EXPECT_EQ(state.overbarLine, "_");
    EXPECT_EQ(state.entry, "5000");
    EXPECT_EQ(state.lastNumber, "12");

    state.entry = "";
    toRoman(state, *DecimalDigits::from(state.entry));
    EXPECT_EQ(state.numeral, "");
    EXPECT_EQ(state.overbarLine, "");
}

// What the probes found reading past the letter table: an entry of anything but up to seven
// digits makes no DecimalDigits, in every build, and the screen's check says why.
TEST(DecimalDigits, OnlyUpToSevenDigitsMakeAnEntry) {
    for (const std::string_view text : {"1a", "12345678", "-1", " 1", "1.5", "1\x01"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DecimalDigits::from(text).has_value());
    }
    EXPECT_EQ(DecimalDigits::from("0012")->text(), "0012");
    EXPECT_EQ(DecimalDigits::from("")->text(), "");
    EXPECT_EQ(std::get<EntryRefusal>(checkedEntry("1a")), EntryRefusal::notDigits);
    EXPECT_EQ(std::get<EntryRefusal>(checkedEntry("12345678")), EntryRefusal::tooLong);
    EXPECT_EQ(std::get<EntryRefusal>(checkedEntry("123456789a")), EntryRefusal::notDigits);
}

TEST(UnicodeNumeral, EachBarredLetterIsFollowedByACombiningOverline) {
    EXPECT_EQ(unicodeNumeral(romanNumeral(*DecimalDigits::from("48000"))),
              "X\u0305L\u0305V\u0305MMM");
    EXPECT_EQ(unicodeNumeral(romanNumeral(*DecimalDigits::from("4000"))), "MV\u0305");
    EXPECT_EQ(unicodeNumeral(romanNumeral(*DecimalDigits::from("1994"))), "MCMXCIV");
    EXPECT_EQ(unicodeNumeral(romanNumeral(*DecimalDigits::from("0"))), "");
}

}  // namespace
}  // namespace quillmark
