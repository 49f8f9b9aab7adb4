// SPDX-License-Identifier: MIT
#include "quillmark/numeral_reading.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "quillmark/conversion.hpp"
#include "quillmark_sweep.hpp"

namespace quillmark {
namespace {

// The value must lie from 0 to 9,999,999: the optional from DecimalDigits::from is dereferenced
// unchecked, and a minus sign or an eighth digit would leave it empty.
std::string unicodeOf(std::int32_t value) {
    return unicodeNumeral(romanNumeral(*DecimalDigits::from(std::to_string(value))));
}

// The letters with their bars as lower case and with the combining macron, which are read the
// same.
std::string lowerCaseWithMacrons(std::string text) {
    // Only the letters A to Z change; the UTF-8 bytes of a combining mark all lie outside ASCII
    // and pass through.
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A whole overline is replaced at once. The index moves on by its size less one because
        // the loop adds the last step, so a barred V followed by M becomes v, a macron and m. Near
        // the end, compare looks only at the bytes that are left.
        if (text.compare(i, combiningOverline.size(), combiningOverline) == 0) {
            result += combiningMacron;
            i += combiningOverline.size() - 1;
        } else {
            result += text[i];
        }
    }
    return result;
}

// The first value from `from` to `to` that does not come back, -1 when all do; every seventh
// also in lower case with macrons.
std::int64_t firstLostValue(std::int64_t from, std::int64_t to) {
    for (std::int64_t value = from; value <= to; ++value) {
        const std::string numeral = unicodeOf(static_cast<std::int32_t>(value));
        const auto read = numeralValue(numeral);
        // The alternative is tested before std::get, which throws when the variant holds the
        // refusal text instead of a number.
        if (!std::holds_alternative<std::int32_t>(read) || std::get<std::int32_t>(read) != value) {
            return value;
        }
        if (value % 7 == 0 && numeralValue(lowerCaseWithMacrons(numeral)) != read) {
            return value;
        }
    }
    return -1;
}

TEST(NumeralValue, EveryNumberComesBackFromItsUnicodeNumeral) {
    // The sweep starts at 1 because zero has an empty numeral, which numeralValue refuses. A
    // result of -1 lies outside the range, so it cannot be mistaken for a lost value.
    for (const std::int64_t lost : quillmark_test::failuresInBlocks(1, 9'999'999, firstLostValue)) {
        EXPECT_EQ(lost, -1) << "the numeral of " << lost << " reads back wrong";
    }
}

// The thirteen letters as plain text, with the values a reader gives them.
struct Letter {
    std::string_view text;
    std::int64_t value;
};
// The order must stay from the smallest value to the largest:
// TakesExactlyTheFormsTheConverterWrites compares positions in this table in place of values.
constexpr std::array<Letter, 13> letters{{{"I", 1},
                                          {"V", 5},
                                          {"X", 10},
                                          {"L", 50},
                                          {"C", 100},
                                          {"D", 500},
                                          {"M", 1000},
                                          {"V\u0305", 5000},
                                          {"X\u0305", 10'000},
                                          {"L\u0305", 50'000},
                                          {"C\u0305", 100'000},
                                          {"D\u0305", 500'000},
                                          {"M\u0305", 1'000'000}}};

// Every string of up to five of the letters is read exactly when it is the numeral that the
// converter writes for its value (a letter before a larger one subtracted): the reader takes
// every form the converter writes and no other.
TEST(NumeralValue, TakesExactlyTheFormsTheConverterWrites) {
    std::vector<std::size_t> ranks;
    std::size_t accepted = 0;
    // Checks the string that ranks holds at the moment of the call. A failed ASSERT returns from
    // the lambda only, so the counting goes on after it.
    const auto check = [&]() {
        std::string text;
        std::int64_t value = 0;
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            text += letters[ranks[i]].text;
            // A letter is subtracted when the next one is larger: IX gives -1 + 10 = 9. IIV gives
            // 1 - 1 + 5 = 5, which the converter writes as V, so the reader has to refuse IIV.
            const bool subtracted = i + 1 < ranks.size() && ranks[i] < ranks[i + 1];
            value += subtracted ? -letters[ranks[i]].value : letters[ranks[i]].value;
        }
        // The range is checked first, since unicodeOf may be called only with a value that fits in
        // seven digits.
        const bool written =
            value >= 1 && value <= 9'999'999 && unicodeOf(static_cast<std::int32_t>(value)) == text;
        const auto read = numeralValue(text);
        const bool taken = std::holds_alternative<std::int32_t>(read);
        ASSERT_EQ(taken, written) << text << (taken ? "" : ": " + std::get<std::string>(read));
        if (taken) {
            ASSERT_EQ(std::get<std::int32_t>(read), value) << text;
            ++accepted;
        }
    };
    // Counts through every string of one to five letters like an odometer.
    for (std::size_t length = 1; length <= 5; ++length) {
        ranks.assign(length, 0);
        for (;;) {
            check();
            // The last position is raised first; one that reaches 13 goes back to 0 and carries to
            // its left. After {0, 12} comes {1, 0}; after {12, 12} the carry runs off the front, i
            // is 0 and this length is done.
            std::size_t i = length;
            while (i > 0 && ++ranks[i - 1] == letters.size()) {
                ranks[--i] = 0;
            }
            if (i == 0) {
                break;
            }
        }
    }
    // If the reader refused everything and no string counted as written, each comparison would
    // still hold. This count makes sure that thousands of numerals were really read.
    EXPECT_GT(accepted, 9000u);
}

struct Refused {
    std::string_view numeral;
    std::string_view reason;
};

TEST(NumeralValue, RefusesOtherFormsWithTheirReason) {
    constexpr Refused cases[] = {
        {"IC", "I stands only before V or X"},
        {"XM", "X stands only before L or C"},
        {"MX\u0305X\u0305", "X\u0305 cannot follow MX\u0305"},
        {"ML\u0305", "M stands only before V\u0305 or X\u0305"},
        {"IIII", "I stands at most three times in a row"},
        {"MMMM", "M stands at most three times in a row"},
        {"M\u0305M\u0305M\u0305M\u0305M\u0305M\u0305M\u0305M\u0305M\u0305M\u0305",
         "M\u0305 stands at most nine times in a row"},
        {"VV", "V never stands twice in a row"},
        {"VX", "V never stands before a larger letter"},
        {"IIV", "only one I stands before V"},
        {"MMV\u0305", "only one M stands before V\u0305"},
        {"VIX", "V cannot stand before IX"},
        {"DCM", "D cannot stand before CM"},
        {"IXI", "I cannot follow IX"},
        {"IVX", "X cannot follow IV"},
        {"I\u0305", "I is never barred: a thousand is M"},
        {"X\u0305\u0305", "a bar stands right after the letter it bars, once"},
        {"MMXA", "'A' is no letter of a Roman numeral"},
        {"MM XX", "' ' is no letter of a Roman numeral"},
        {"MM\x1b", "'\\x1b' is no letter of a Roman numeral"},
        {"XIV\u00e9", "'\u00e9' is no letter of a Roman numeral"},
        {"", "an empty numeral has no value"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.numeral);
        const auto read = numeralValue(c.numeral);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_EQ(std::get<std::string>(read), c.reason);
    }
}

TEST(NumeralValue, ReadsEitherCaseAndEitherBar) {
    for (const std::string_view numeral :
         {"X\u0305L\u0305V\u0305MMM", "x\u0305l\u0305v\u0305mmm", "X\u0304L\u0304V\u0304MMM",
          "x\u0305L\u0304v\u0305mMm"}) {
        SCOPED_TRACE(numeral);
        // Comparing with a whole variant asks for the number alternative as well as the value, so
        // a refusal fails the test without a std::get that would throw.
        EXPECT_EQ(numeralValue(numeral), (std::variant<std::int32_t, std::string>(48000)));
    }
    EXPECT_EQ(numeralValue("mmxxvi"), (std::variant<std::int32_t, std::string>(2026)));
}

TEST(StartsAsNumeral, ALetterOfANumeralFirst) {
    // The first character decides, so Mxyz passes here although it is no numeral; judging the rest
    // is left to numeralValue. A bar with no letter before it does not start a numeral, and
    // neither does an empty text.
    EXPECT_TRUE(startsAsNumeral("MMXXVI"));
    EXPECT_TRUE(startsAsNumeral("c"));
    EXPECT_TRUE(startsAsNumeral("Mxyz"));
    EXPECT_FALSE(startsAsNumeral("1994"));
    EXPECT_FALSE(startsAsNumeral("P"));
    EXPECT_FALSE(startsAsNumeral(""));
    EXPECT_FALSE(startsAsNumeral("\u0305X"));
}

}  // namespace
}  // namespace quillmark
