// SPDX-License-Identifier: MIT
#include "console/number_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "console/decimal_conversion.hpp"

namespace console {

namespace {

constexpr int significantDigits(Precision precision) {
    return precision == Precision::single ? 7 : 16;
}

constexpr char exponentLetter(Precision precision) {
    return precision == Precision::single ? 'E' : 'D';
}

// The programs never make these, but a typed "1e999" must still show as something.
std::string nonFiniteText(double value) {
    return std::isnan(value) ? "NAN" : "INF";
}

// A positive finite value rounded to a number of significant digits: value = d.ddd x 10^exponent.
struct Decimal {
    std::string digits;  // without trailing zeros, at least one
    int exponent = 0;
};

Decimal roundedDecimal(double magnitude, int significant) {
    const std::string scientific = scientificText(magnitude, significant - 1);
    const std::string_view text(scientific);
    const std::size_t e = text.find('e');
    Decimal decimal;
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            decimal.digits += c;
        }
    }
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    std::string_view exponent = text.substr(e + 1);
    const bool negativeExponent = exponent.front() == '-';
    // The exponent always comes with its sign, which from_chars does not take.
    exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
    if (negativeExponent) {
        decimal.exponent = -decimal.exponent;
    }
    return decimal;
}

std::string exponentForm(const Decimal& decimal, char letter) {
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) {
        text += '.';
        text += decimal.digits.substr(1);
    }
    text += letter;
    text += decimal.exponent < 0 ? '-' : '+';
    const std::string exponent = std::to_string(std::abs(decimal.exponent));
    if (exponent.size() < 2) {
        text += '0';
    }
    return text + exponent;
}

// The digits of a positive finite value, plain or with an exponent, without sign.
// Whole numbers below this have no more digits than the precision shows, all of them exact.
constexpr double wholeDigitsLimit(Precision precision) {
    return precision == Precision::single ? 1e7 : 1e16;
}

bool isShortWholeNumber(double magnitude, Precision precision) {
    return magnitude < wholeDigitsLimit(precision) && std::trunc(magnitude) == magnitude;
}

// The digits of a whole number that isShortWholeNumber takes, written backwards from `end`;
// returns where they begin.  The rounding of magnitudeText would give the same digits.
char* putWholeDigitsBefore(char* end, double magnitude) {
    auto whole = static_cast<std::uint64_t>(magnitude);
    do {
        *--end = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    return end;
}

using WholeNumberText = std::array<char, longestPrintedWholeNumber>;

void appendWholeDigits(std::string& text, double magnitude) {
    WholeNumberText digits;
    const char* const start = putWholeDigitsBefore(digits.end(), magnitude);
    text.append(start, static_cast<std::size_t>(digits.end() - start));
}

std::string magnitudeText(double magnitude, Precision precision) {
    if (isShortWholeNumber(magnitude, precision)) {
        std::string text;
        appendWholeDigits(text, magnitude);
        return text;
    }
    const int significant = significantDigits(precision);
    const Decimal decimal = roundedDecimal(magnitude, significant);
    const int count = static_cast<int>(decimal.digits.size());
    if (decimal.exponent >= 0 && decimal.exponent < significant) {
        const int wholeDigits = decimal.exponent + 1;
        if (count <= wholeDigits) {
            return decimal.digits + std::string(wholeDigits - count, '0');
        }
        return decimal.digits.substr(0, wholeDigits) + "." + decimal.digits.substr(wholeDigits);
    }
    const int leadingZeros = -decimal.exponent - 1;
    if (decimal.exponent < 0 && leadingZeros + count <= significant) {
        // Appended rather than added to a temporary: GCC 12 warns falsely (-Wrestrict) when a
        // string is put in front of a temporary one.
        return std::string(".").append(leadingZeros, '0').append(decimal.digits);
    }
    return exponentForm(decimal, exponentLetter(precision));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isExponentLetter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// The longest run of digits at the start of the text.
std::string_view leadingDigits(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && isDigit(text[length])) {
        ++length;
    }
    return text.substr(0, length);
}

// Beyond this decimal magnitude every double overflows or underflows, so a longer exponent
// changes nothing and need not be read in full.
constexpr long long exponentLimit = 100000;

// The exponent after an "E" or "D" (the letter already removed), 0 when no digits follow.
long long exponentValue(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long exponent = 0;
    for (const char c : leadingDigits(text)) {
        exponent = std::min(exponent * 10 + (c - '0'), exponentLimit);
    }
    return negative ? -exponent : exponent;
}

// The power of ten of the first significant digit, given the digits before and after the point
// (not both zero).
long long decimalMagnitude(std::string_view wholeDigits, std::string_view fractionDigits,
                           long long exponent) {
    const std::size_t firstWhole = wholeDigits.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        return exponent + static_cast<long long>(wholeDigits.size() - firstWhole) - 1;
    }
    return exponent - static_cast<long long>(fractionDigits.find_first_not_of('0')) - 1;
}

// The parts of a number as typed: sign, digits around the point, exponent.
struct NumberForm {
    bool negative = false;
    std::string_view wholeDigits;
    std::string_view fractionDigits;
    long long exponent = 0;
};

// The number at the start of the text after blanks and tabs, or nullopt when no digit comes
// before or after an optional point.
std::optional<NumberForm> leadingNumberForm(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);
    NumberForm form;
    if (text.front() == '+' || text.front() == '-') {
        form.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    form.wholeDigits = leadingDigits(text);
    text.remove_prefix(form.wholeDigits.size());
    if (!text.empty() && text.front() == '.') {
        form.fractionDigits = leadingDigits(text.substr(1));
        text.remove_prefix(1 + form.fractionDigits.size());
    }
    if (form.wholeDigits.empty() && form.fractionDigits.empty()) {
        return std::nullopt;
    }
    if (!text.empty() && isExponentLetter(text.front())) {
        form.exponent = exponentValue(text.substr(1));
    }
    return form;
}

double magnitudeOf(const NumberForm& form) {
    if (form.wholeDigits.find_first_not_of('0') == std::string_view::npos &&
        form.fractionDigits.find_first_not_of('0') == std::string_view::npos) {
        return 0;
    }
    // Magnitudes far outside a double's range are settled here, so the conversion below only
    // ever sees exponents of a sensible size.
    const long long magnitude =
        decimalMagnitude(form.wholeDigits, form.fractionDigits, form.exponent);
    if (magnitude > 400) {
        return HUGE_VAL;
    }
    if (magnitude < -400) {
        return 0;
    }
    // The conversion is independent of the locale and sees only the checked digits.
    std::string number = "0";
    number += form.wholeDigits;
    if (!form.fractionDigits.empty()) {
        number += '.';
        number += form.fractionDigits;
    }
    number += 'e';
    number += std::to_string(form.exponent);
    const std::optional<double> value = decimalValue(number);
    if (!value) {
        return magnitude >= 0 ? HUGE_VAL : 0.0;
    }
    return *value;
}

}  // namespace

std::string numberText(double value, Precision precision) {
    std::string text = value < 0 ? "-" : " ";
    if (!std::isfinite(value)) {
        return text.append(nonFiniteText(value));
    }
    // Negative zero is zero: it shows no sign.
    if (value == 0) {
        return " 0";
    }
    return text.append(magnitudeText(std::fabs(value), precision));
}

std::string printedNumber(double value, Precision precision) {
    return numberText(value, precision) + " ";
}

char* putPrintedWholeNumber(char* at, double value) {
    const double magnitude = std::fabs(value);
    if (!isShortWholeNumber(magnitude, Precision::double_)) {
        return nullptr;
    }
    // The digits go straight to their places, counted first.
    const auto whole = static_cast<std::uint64_t>(magnitude);
    int digits = 1;
    for (std::uint64_t next = 10; digits < 16 && whole >= next; next *= 10) {
        ++digits;
    }
    *at = value < 0 ? '-' : ' ';
    putWholeDigitsBefore(at + 1 + digits, magnitude);
    at[1 + digits] = ' ';
    return at + digits + 2;
}

void appendPrintedNumber(std::string& text, double value, Precision precision) {
    // Whole numbers, the most printed, go without the general routine.
    if (value != 0 && isShortWholeNumber(std::fabs(value), precision)) {
        std::array<char, longestPrintedWholeNumber> printed;
        const char* const end = putPrintedWholeNumber(printed.data(), value);
        text.append(printed.data(), static_cast<std::size_t>(end - printed.data()));
        return;
    }
    text.append(printedNumber(value, precision));
}

std::string formatNumber(std::string_view format, double value) {
    const std::size_t point = format.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const std::size_t digitPositions = hasPoint ? point : format.size();
    const int decimals = hasPoint ? static_cast<int>(format.size() - point - 1) : 0;
    const std::string sign = value < 0 ? "-" : "";
    if (!std::isfinite(value)) {
        return "%" + sign + nonFiniteText(value);
    }

    const std::string fixed = fixedText(std::fabs(value), decimals);
    const std::size_t fixedPoint = fixed.find('.');
    const std::string wholeDigits = fixed.substr(0, fixedPoint);
    const std::string decimalPart = hasPoint ? fixed.substr(fixedPoint) : "";

    // A zero before the point is shown only where a position is left for it.
    const bool zeroShown = wholeDigits != "0" || digitPositions > sign.size();
    const std::string shown = sign + (zeroShown ? wholeDigits : "");
    if (shown.size() > digitPositions) {
        return "%" + sign + wholeDigits + decimalPart;
    }
    return std::string(digitPositions - shown.size(), ' ') + shown + decimalPart;
}

double textToNumber(std::string_view text) {
    const std::optional<NumberForm> form = leadingNumberForm(text);
    if (!form) {
        return 0;
    }
    const double sign = form->negative ? -1.0 : 1.0;
    return sign * magnitudeOf(*form);
}

double roundHalfEven(double value) {
    // From 2^52 on every double is whole.  Below it, adding 2^52 leaves no bits for a fraction,
    // so the sum is rounded as the machine rounds, to the nearest with halves to even, and
    // taking 2^52 off again is exact.  The sign is the value's, so -0.3 gives -0.
    constexpr double noFractionFrom = 4503599627370496.0;  // 2^52
    const double magnitude = std::fabs(value);
    if (!(magnitude < noFractionFrom)) {
        return value;
    }
    return std::copysign((magnitude + noFractionFrom) - noFractionFrom, value);
}

}  // namespace console
