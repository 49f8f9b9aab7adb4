// SPDX-License-Identifier: MIT
// The web build's standard library has no floating-point to_chars and from_chars, so its
// number texts come from the C library instead; these sweeps hold the two to the same digits.

#include "console/decimal_conversion.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Finite doubles of every magnitude, from random bit patterns, and the awkward ones.
std::vector<double> sampleValues() {
    // Among these are exact ties such as 0.5, 2.5 and 0.125, where the rounding rule decides the
    // last digit, and the largest, smallest normal and smallest subnormal doubles.
    std::vector<double> values = {0.0,
                                  0.5,
                                  2.5,
                                  0.125,
                                  1e23,
                                  9.5,
                                  29.53059959411621,
                                  2448965.5,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min()};
    // A fixed seed makes each run test the same values.
    std::mt19937_64 random(1992);
    while (values.size() < 20000) {
        // Random bits spread the values evenly over the exponents, where a uniform range would
        // give hardly any small ones.
        const double value = std::bit_cast<double>(random());
        // Bit patterns for infinities and NaN are drawn again, and the sign is dropped, so the
        // sweeps cover numbers from zero up.
        if (std::isfinite(value)) {
            values.push_back(std::fabs(value));
        }
    }
    return values;
}

TEST(DecimalConversion, CLibraryScientificTextMatchesToChars) {
    for (const double value : sampleValues()) {
        // 16 decimals make 17 significant digits, enough to tell any two doubles apart.
        for (int decimals = 0; decimals <= 16; ++decimals) {
            ASSERT_EQ(console::c_library::scientificText(value, decimals),
                      console::scientificText(value, decimals))
                << value << " with " << decimals << " decimals";
        }
    }
}

// Fewer than 0 decimals count as 0, in both ways of making the text.
TEST(DecimalConversion, NegativeDecimalsCountAsNone) {
    for (const double value : {0.0, 2.5, 29.53059959411621, 1e23}) {
        // INT_MIN is the awkward one, since negating it overflows.
        for (const int decimals : {-1, -6, -1000, INT_MIN}) {
            EXPECT_EQ(console::fixedText(value, decimals), console::fixedText(value, 0));
            EXPECT_EQ(console::scientificText(value, decimals), console::scientificText(value, 0));
            EXPECT_EQ(console::c_library::fixedText(value, decimals), console::fixedText(value, 0));
            EXPECT_EQ(console::c_library::scientificText(value, decimals),
                      console::scientificText(value, 0));
        }
    }
}

TEST(DecimalConversion, CLibraryFixedTextMatchesToChars) {
    for (const double value : sampleValues()) {
        // The largest double has 309 digits before the point in this form, so the sweep also tries
        // the room set aside for the text.
        for (const int decimals : {0, 1, 4}) {
            ASSERT_EQ(console::c_library::fixedText(value, decimals),
                      console::fixedText(value, decimals))
                << value << " with " << decimals << " decimals";
        }
    }
}

TEST(DecimalConversion, CLibraryDecimalValueMatchesFromChars) {
    // The list sits at the edges of the range: 1e309 is too large for a double, 1e-320 is
    // subnormal, 3e-324 rounds up to the smallest subnormal and 1e-324 down to zero.
    // 9007199254740993 is 2^53 + 1, halfway between two doubles.
    std::vector<std::string> numbers = {"0e0",
                                        "0.5e0",
                                        "012.5e-3",
                                        "1e308",
                                        "1e309",
                                        "1e-310",
                                        "1e-320",
                                        "3e-324",
                                        "1e-324",
                                        "1e-400",
                                        "1e400",
                                        "0.0e99",
                                        "9007199254740993e0"};
    std::mt19937 random(1895);
    // The standard fixes the generator's sequence but not how distributions use it, so another
    // standard library may test other numbers.
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 20);
    std::uniform_int_distribution<int> exponent(-400, 400);
    for (int i = 0; i < 20000; ++i) {
        // Each number has a leading zero, 1 to 20 digits on each side of the point and an
        // exponent, as in 0123.45e-67. That is often more digits than a double holds, so correct
        // rounding is tested too.
        std::string number = "0";
        for (int d = length(random); d > 0; --d) {
            number += static_cast<char>('0' + digit(random));
        }
        number += '.';
        for (int d = length(random); d > 0; --d) {
            number += static_cast<char>('0' + digit(random));
        }
        numbers.push_back(number + "e" + std::to_string(exponent(random)));
    }
    for (const std::string& number : numbers) {
        ASSERT_EQ(console::c_library::decimalValue(number), console::decimalValue(number))
            << number;
    }
}

}  // namespace
