// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

// Decimal text of doubles without regard to the locale, as std::to_chars and std::from_chars
// make and read it.  A standard library without their floating-point forms (the web build's)
// gets the same results from the C library below, whose locale a program never changes.

// A finite value in the style of printf's "%.*e": "d.ddde+xx", decimals digits after the point
// (fewer than 0 count as 0).
std::string scientificText(double value, int decimals);
// A finite value in the style of printf's "%.*f", decimals digits after the point (fewer than
// 0 count as 0).
std::string fixedText(double value, int decimals);
// The value of a decimal number ("012.5e-3"); none when it lies beyond a double's range, too
// large or too small to be told from 0.
std::optional<double> decimalValue(std::string_view number);

// The same through the C library's snprintf and strtod.
namespace c_library {
std::string scientificText(double value, int decimals);
std::string fixedText(double value, int decimals);
std::optional<double> decimalValue(std::string_view number);
}  // namespace c_library

}  // namespace console
