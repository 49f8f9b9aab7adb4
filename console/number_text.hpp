// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

enum class Precision { single, double_ };

// A blank (or "-" when negative), then the digits: whole values without a point, others with at
// most 7 (single) or 16 (double) significant digits, no trailing zeros, no zero before the point
// (".5").  Very large or small magnitudes take an exponent form.
std::string numberText(double value, Precision precision = Precision::double_);
// What printing a number shows: its number text and one blank.
std::string printedNumber(double value, Precision precision = Precision::double_);
// Appends what printedNumber gives to the text, without making a string of its own.
void appendPrintedNumber(std::string& text, double value, Precision precision = Precision::double_);
// The most that printing a whole number of up to 16 digits shows: the sign, the digits and the
// blank after them.
inline constexpr std::size_t longestPrintedWholeNumber = 18;
// What printing a whole number of up to 16 digits shows (" 15 ", "-44 ", " 0 "), written at
// `at`, for lines made by the million; returns its end.  nullptr, with nothing written, for any
// other value.
char* putPrintedWholeNumber(char* at, double value);
// A field formatted like "##.####" or "###.#"; a value that does not fit comes out in full
// after a "%".
std::string formatNumber(std::string_view format, double value);
// The leading number of the text (blanks before it skipped), 0 if there is none; a magnitude
// beyond a double's range gives +-infinity.
double textToNumber(std::string_view text);
// The nearest whole number, halves to the even neighbour: how the machine converts a value to an
// integer or a fractional coordinate to a pixel.
double roundHalfEven(double value);

}  // namespace console
