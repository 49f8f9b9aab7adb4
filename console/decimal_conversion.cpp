// SPDX-License-Identifier: MIT
#include "console/decimal_conversion.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace console {

namespace c_library {

namespace {

// printf takes a negative precision as none at all, which means 6 decimals.
std::string printed(const char* format, double value, int decimals) {
    decimals = std::max(decimals, 0);
    // This first call writes nothing and only returns the length. The buffer gets one more char
    // for the terminating zero, which pop_back removes after the second call.
    const int length = std::snprintf(nullptr, 0, format, decimals, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, decimals, value);
    text.pop_back();
    return text;
}

}  // namespace

// The * takes its precision from the argument before the value: 1234.5 with 2 decimals gives
// 1.23e+03.
std::string scientificText(double value, int decimals) {
    return printed("%.*e", value, decimals);
}

std::string fixedText(double value, int decimals) {
    return printed("%.*f", value, decimals);
}

std::optional<double> decimalValue(std::string_view number) {
    // strtod reads up to a terminating zero, which a string_view need not have, hence the copy.
    const std::string text(number);
    // strtod sets errno on a range error but never clears it, so an old ERANGE would otherwise
    // pass for a new one.
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    // strtod also reports a result in the subnormal range, which from_chars gives as it is.
    if (errno == ERANGE && (value == 0 || std::isinf(value))) {
        return std::nullopt;
    }
    return value;
}

}  // namespace c_library

#if defined(__cpp_lib_to_chars)

namespace {

std::string charsText(double value, std::chars_format format, int decimals) {
    // The same floor as in printed, so a negative count means 0 decimals in both builds.
    decimals = std::max(decimals, 0);
    // The largest double has 309 integer digits.
    std::string text(330 + static_cast<std::size_t>(decimals), '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, format, decimals);
    // to_chars writes no terminating zero; result.ptr marks the end of the text. The longest fixed
    // text needs a sign, 309 digits, a point and the decimals, 311 plus decimals, which fits the
    // buffer.
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

}  // namespace

std::string scientificText(double value, int decimals) {
    return charsText(value, std::chars_format::scientific, decimals);
}

std::string fixedText(double value, int decimals) {
    return charsText(value, std::chars_format::fixed, decimals);
}

std::optional<double> decimalValue(std::string_view number) {
    // Text that holds no number leaves this 0 in place and returns it, as strtod does; only a
    // result out of range gives nullopt.
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        return std::nullopt;
    }
    return value;
}

#else

// Without floating-point to_chars in the library, these three forward to the C versions, so
// callers see the same functions either way.
std::string scientificText(double value, int decimals) {
    return c_library::scientificText(value, decimals);
}

std::string fixedText(double value, int decimals) {
    return c_library::fixedText(value, decimals);
}

std::optional<double> decimalValue(std::string_view number) {
    return c_library::decimalValue(number);
}

#endif

}  // namespace console
