// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "console/number_text.hpp"
#include "testkit/test_names.hpp"

namespace {

using console::Precision;

// Checks the console's number conversions: a number to its shown text, a number into a "#" field,
// text back to a number, and rounding with halves going to even. The tables share one pattern: a
// case struct feeds a parameterized test, its stream operator describes the case when a check
// fails, and a lambda builds the test's name. Inputs that are awkward as table rows, such as
// strings of 400 digits or NaN results, have plain tests. One randomized test joins the two
// directions by reading back what the number text shows.
constexpr double infinity = std::numeric_limits<double>::infinity();

struct NumberTextCase {
    double value;
    Precision precision;
    const char* text;
};

// GoogleTest prints a parameter through this operator, and without it would dump the struct's raw
// bytes. The stream keeps its default six digits, so 9999999 and 1e7 both print as "1e+07"; the
// test's name has to tell such cases apart.
std::ostream& operator<<(std::ostream& out, const NumberTextCase& c) {
    return out << c.value << (c.precision == Precision::single ? " single" : " double");
}

class NumberText : public testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberText, ShowsTheValue) {
    EXPECT_EQ(console::numberText(GetParam().value, GetParam().precision), GetParam().text);
}

// The choice between plain and exponent form depends on the rounded digits. In single precision
// 9999999 has seven digits and stays plain, while 9999999.6 rounds to 10000000, which has eight,
// and becomes 1E+07. For fractions the decimal places count: 1.5e-10 needs 11 places, within the
// 16 of double, so it is written out, but 1e-8 needs 8, one more than single has.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberText,
    testing::Values(
        // Whole values: a blank or "-", the digits, no point.
        NumberTextCase{0, Precision::double_, " 0"}, NumberTextCase{-0.0, Precision::double_, " 0"},
        NumberTextCase{5, Precision::double_, " 5"}, NumberTextCase{-5, Precision::double_, "-5"},
        NumberTextCase{34936, Precision::double_, " 34936"},
        NumberTextCase{1992, Precision::single, " 1992"},
        NumberTextCase{9999999, Precision::single, " 9999999"},
        NumberTextCase{1e15, Precision::double_, " 1000000000000000"},
        NumberTextCase{2448966.5, Precision::double_, " 2448966.5"},
        // No zero before the point, no trailing zeros.
        NumberTextCase{0.5, Precision::double_, " .5"},
        NumberTextCase{-0.5, Precision::double_, "-.5"},
        NumberTextCase{0.001, Precision::single, " .001"},
        NumberTextCase{12.25, Precision::single, " 12.25"},
        // Significant digits, rounded: 7 for single, 16 for double.
        NumberTextCase{29.53059959411621, Precision::single, " 29.5306"},
        NumberTextCase{29.53059959411621, Precision::double_, " 29.53059959411621"},
        NumberTextCase{1.0 / 3, Precision::single, " .3333333"},
        NumberTextCase{1.0 / 3, Precision::double_, " .3333333333333333"},
        NumberTextCase{-2.0 / 3, Precision::single, "-.6666667"},
        NumberTextCase{0.1 + 0.2, Precision::double_, " .3"},
        NumberTextCase{2.9999999, Precision::single, " 3"},
        // Magnitudes beyond the digits take an exponent form.
        NumberTextCase{1e7, Precision::single, " 1E+07"},
        NumberTextCase{12345678, Precision::single, " 1.234568E+07"},
        NumberTextCase{9999999.6, Precision::single, " 1E+07"},
        NumberTextCase{1e16, Precision::double_, " 1D+16"},
        NumberTextCase{-2.5e-20, Precision::single, "-2.5E-20"},
        NumberTextCase{1.5e-20, Precision::double_, " 1.5D-20"},
        NumberTextCase{1e300, Precision::double_, " 1D+300"},
        NumberTextCase{1e-8, Precision::single, " 1E-08"},
        NumberTextCase{1.5e-10, Precision::double_, " .00000000015"},
        // Not numbers at all still show as something.
        NumberTextCase{infinity, Precision::double_, " INF"},
        NumberTextCase{-infinity, Precision::single, "-INF"},
        NumberTextCase{std::nan(""), Precision::double_, " NAN"}),
    [](const auto& info) {
        // The precision has to be part of the name: 1.0 / 3 and 29.53059959411621 occur with both
        // precisions, and GoogleTest rejects duplicate names within a suite.
        const bool single = info.param.precision == Precision::single;
        return testkit::testName(info.param.value) + (single ? "_Single" : "_Double");
    });

// The blank in front is the sign's place and the one behind is added to the number text, so 5
// takes three characters and -1.5 takes five.
TEST(PrintedNumber, IsTheNumberTextAndABlank) {
    EXPECT_EQ(console::printedNumber(5), " 5 ");
    EXPECT_EQ(console::printedNumber(-1.5), "-1.5 ");
    EXPECT_EQ(console::printedNumber(29.53059959411621, Precision::single), " 29.5306 ");
}

struct FormatCase {
    // A "#" is one character position, and a minus sign uses up one of those before the point.
    // "##.####" therefore holds -9.5 as "-9.5000", but -12.5 needs eight characters and overflows.
    const char* format;
    double value;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << c.format << " " << c.value;
}

// "##.####" is "2By4": the digit places before and after the point.
std::string fieldName(std::string_view format) {
    // Without a point this is npos, the largest size_t, and the next two lines both have to allow
    // for that.
    const std::size_t point = format.find('.');
    // For "###" the minimum of npos and 3 is 3, so a format without a point counts wholly as
    // places before it.
    const std::size_t before = std::min(point, format.size());
    // For "##.####" this is 7 - 2 - 1 = 4. The test for npos matters because the unsigned
    // subtraction would wrap round: "###" would give 3 places after the point instead of 0.
    const std::size_t after = point == std::string_view::npos ? 0 : format.size() - point - 1;
    // Test names may hold only letters, digits and underscores, so the format itself cannot be
    // used as one.
    return std::to_string(before) + "By" + std::to_string(after);
}

class FormatNumber : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, FillsTheField) {
    EXPECT_EQ(console::formatNumber(GetParam().format, GetParam().value), GetParam().text);
}

// Whether a value fits is decided after rounding. 9.99996 becomes 10.0000, seven characters, and
// just fills "##.####"; 99.99996 becomes 100.0000, eight characters, and gets the "%".
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumber,
    testing::Values(
        FormatCase{"##.####", 0.25, " 0.2500"}, FormatCase{"##.####", -0.25, "-0.2500"},
        FormatCase{"##.####", 15.509787, "15.5098"}, FormatCase{"##.####", -0.653618, "-0.6536"},
        FormatCase{"##.####", 29.53059959411621, "29.5306"}, FormatCase{"##.####", 0, " 0.0000"},
        FormatCase{"##.####", -9.5, "-9.5000"}, FormatCase{"##.####", 9.99996, "10.0000"},
        FormatCase{"###.#", -0.265, " -0.3"}, FormatCase{"###.#", 23.5, " 23.5"},
        FormatCase{"###.#", -20.935, "-20.9"}, FormatCase{"###.#", 23.435613, " 23.4"},
        FormatCase{"###.#", 999.94, "999.9"}, FormatCase{"###.#", 7, "  7.0"},
        // The sign is the value's own, even when the digits round to zero.
        FormatCase{"###.#", -0.04, " -0.0"}, FormatCase{"###.#", -0.0, "  0.0"},
        // No position left for the zero before the point.
        FormatCase{"#.##", -0.25, "-.25"}, FormatCase{"#.##", 0.25, "0.25"},
        FormatCase{"###", 12.4, " 12"},
        // A value that does not fit comes out in full after "%", also when rounding makes it
        // too wide.
        FormatCase{"##.####", 123.4, "%123.4000"}, FormatCase{"##.####", -12.5, "%-12.5000"},
        FormatCase{"##.####", 99.99996, "%100.0000"}, FormatCase{"##.####", -9.99996, "%-10.0000"},
        FormatCase{"###.#", -99.96, "%-100.0"}, FormatCase{"###.#", 1000, "%1000.0"},
        FormatCase{"###.#", infinity, "%INF"}, FormatCase{"###.#", -infinity, "%-INF"},
        FormatCase{"##.####", std::nan(""), "%NAN"}),
    [](const auto& info) {
        // The field belongs in the name because 0.25 and -0.25 are each tried with two formats.
        return fieldName(info.param.format) + "_" + testkit::testName(info.param.value);
    });

// The double nearest to 1e300 is not exactly that power of ten, so its later digits are not all
// zeros. Only the start, the length and the end are checked.
TEST(FormatNumber, AHugeValueComesOutInFull) {
    const std::string text = console::formatNumber("###.#", 1e300);
    EXPECT_EQ(text.substr(0, 3), "%10");
    // One "%", 301 digits before the point, then the point and one decimal.
    EXPECT_EQ(text.size(), 1 + 301 + 2u);
    EXPECT_EQ(text.substr(text.size() - 2), ".0");
}

struct TextToNumberCase {
    const char* text;
    double value;
};

// The quotes make empty and all-blank inputs visible in a failure message.
std::ostream& operator<<(std::ostream& out, const TextToNumberCase& c) {
    return out << '"' << c.text << '"';
}

class TextToNumber : public testing::TestWithParam<TextToNumberCase> {};

TEST_P(TextToNumber, ReadsTheLeadingNumber) {
    const double value = console::textToNumber(GetParam().text);
    // The comparison is exact, so "1.2.3" must give the very double that the literal 1.2 gives.
    // Zero and minus zero compare equal, so the sign of a zero result is not checked.
    EXPECT_EQ(value, GetParam().value);
}

// An exponent counts only if digits follow it: "1e+" falls back to 1 and "2dx" to 2. "0x1A" gives
// 0 because reading stops at the "x". The 20-digit exponents exceed even a 64-bit integer, so they
// must be handled without overflow, and a zero mantissa stays zero whatever its exponent says.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToNumber,
    testing::Values(
        // No number at all.
        TextToNumberCase{"", 0}, TextToNumberCase{"   ", 0}, TextToNumberCase{"abc", 0},
        TextToNumberCase{"quit", 0}, TextToNumberCase{".", 0}, TextToNumberCase{"-", 0},
        TextToNumberCase{"+", 0}, TextToNumberCase{"e5", 0},
        // What a general number parser would take but a number typed here never is.
        TextToNumberCase{"inf", 0}, TextToNumberCase{"nan", 0}, TextToNumberCase{"-infinity", 0},
        TextToNumberCase{"0x1A", 0}, TextToNumberCase{"x12", 0},
        // Plain numbers, blanks and tabs before them skipped.
        TextToNumberCase{"12", 12}, TextToNumberCase{"  1992", 1992}, TextToNumberCase{"\t7", 7},
        TextToNumberCase{"+7", 7}, TextToNumberCase{"-7", -7}, TextToNumberCase{"07", 7},
        TextToNumberCase{".5", 0.5}, TextToNumberCase{"-.5", -0.5}, TextToNumberCase{"5.", 5},
        TextToNumberCase{"3.25", 3.25},
        // The number ends where its form ends.
        TextToNumberCase{"1,000", 1}, TextToNumberCase{"12abc", 12}, TextToNumberCase{"1 2", 1},
        TextToNumberCase{"1.2.3", 1.2}, TextToNumberCase{"--5", 0}, TextToNumberCase{"1e", 1},
        TextToNumberCase{"1e+", 1}, TextToNumberCase{"2dx", 2},
        // Exponents with E or D in either case.
        TextToNumberCase{"1.5e3", 1500}, TextToNumberCase{"1.5E+3", 1500},
        TextToNumberCase{"2d2", 200}, TextToNumberCase{"25D-1", 2.5},
        TextToNumberCase{"1.234568E+07", 12345680}, TextToNumberCase{"1e308", 1e308},
        TextToNumberCase{"1.7976931348623157e308", std::numeric_limits<double>::max()},
        // Beyond a double's range: infinity, or zero for tiny magnitudes.
        TextToNumberCase{"1e999", infinity}, TextToNumberCase{"-1e999", -infinity},
        TextToNumberCase{"2e308", infinity}, TextToNumberCase{"1e99999999999999999999", infinity},
        TextToNumberCase{"1e-999", 0}, TextToNumberCase{"0e99999", 0},
        TextToNumberCase{"0.0000e-99999999999999999999", 0}),
    [](const auto& info) { return testkit::testName(info.param.text); });

TEST(TextToNumber, ReadsLongDigitStrings) {
    EXPECT_EQ(console::textToNumber(std::string(400, '9')), infinity);
    EXPECT_EQ(console::textToNumber(std::string("-").append(400, '9')), -infinity);
    // This is 1e-401, far below the smallest positive double of about 4.9e-324, so it becomes
    // zero.
    EXPECT_EQ(console::textToNumber(std::string("0.").append(400, '0').append("1")), 0);
    // Leading zeros must not count towards the magnitude, however many there are.
    EXPECT_EQ(console::textToNumber(std::string(300, '0') + "42"), 42);
    EXPECT_DOUBLE_EQ(console::textToNumber(std::string("1").append(300, '0')), 1e300);
    // The digits alone mean 1e-301 and the exponent brings that back to 0.1, so neither part may
    // be judged out of range by itself. The comparison allows a few units in the last place.
    EXPECT_DOUBLE_EQ(console::textToNumber(std::string("0.").append(300, '0').append("1e300")),
                     0.1);
}

TEST(TextToNumber, ReadsBackWhatNumberTextShows) {
    // The fixed seed repeats the same sequence of values on each run, so a failure can be
    // reproduced.
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes stay below 1e41 and reach far below 1, so both the plain and the exponent
        // forms are read back.
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        const double doubleBack = console::textToNumber(console::numberText(value));
        const double singleBack =
            console::textToNumber(console::numberText(value, Precision::single));
        // Rounding to 16 digits moves a value by at most 5e-16 of its size, worst when it starts
        // with 1.0; the rest of the margin covers the double arithmetic. The tolerance scales with
        // the value because the magnitudes span some 80 powers of ten.
        ASSERT_NEAR(doubleBack, value, std::fabs(value) * 1e-15) << value;
        // Seven digits allow an error of half a unit in the seventh, at most 5e-7 of the value.
        ASSERT_NEAR(singleBack, value, std::fabs(value) * 5e-7) << value;
    }
}

struct RoundingCase {
    double value;
    double rounded;
};

// Six digits are printed, so 2.5 and 2.5000001 look alike here.
std::ostream& operator<<(std::ostream& out, const RoundingCase& c) {
    return out << c.value;
}

class RoundHalfEven : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEven, RoundsToTheNearestHalvesToEven) {
    EXPECT_EQ(console::roundHalfEven(GetParam().value), GetParam().rounded);
}

// 4503599627370495.5 is 2^52 - 0.5, the largest double with a fraction; it lies between an odd and
// an even whole number and goes to the even one. 1e300 is already whole and must come back
// unchanged, though it fits no integer type.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundHalfEven,
    testing::Values(RoundingCase{0, 0}, RoundingCase{0.5, 0}, RoundingCase{1.5, 2},
                    RoundingCase{2.5, 2}, RoundingCase{3.5, 4}, RoundingCase{-0.5, 0},
                    RoundingCase{-1.5, -2}, RoundingCase{-2.5, -2}, RoundingCase{2.4999, 2},
                    RoundingCase{2.5000001, 3}, RoundingCase{-2.6, -3}, RoundingCase{-2.4, -2},
                    RoundingCase{319.5, 320}, RoundingCase{174.5, 174},
                    RoundingCase{4503599627370495.5, 4503599627370496}, RoundingCase{1e300, 1e300},
                    RoundingCase{infinity, infinity}, RoundingCase{-infinity, -infinity}),
    [](const auto& info) { return testkit::testName(info.param.value); });

// NaN is unequal to itself, so the table's equality check could not pass for it.
TEST(RoundHalfEven, KeepsNotANumber) {
    EXPECT_TRUE(std::isnan(console::roundHalfEven(std::nan(""))));
}

}  // namespace
