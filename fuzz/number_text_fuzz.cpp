// SPDX-License-Identifier: MIT
// Text to number and the item parsers on any bytes, and number text and both print formats on
// any double.  What is written must read back as the value it came from, to the digits shown.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "console/input_item.hpp"
#include "console/number_text.hpp"

namespace {

void check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

bool near(double read, double value, double tolerance) {
    return std::fabs(read - value) <= tolerance;
}

// Number text always has its sign position and reads back within half a unit of its last
// significant digit.  Subnormals, whose own precision is coarser, and magnitudes whose rounded
// digits lie beyond the largest double are left out of the read-back.
void checkNumberText(double value, console::Precision precision) {
    const std::string text = console::numberText(value, precision);
    check(text.size() >= 2 && (text.front() == ' ' || text.front() == '-'));
    check(console::printedNumber(value, precision) == text + " ");
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || (value != 0 && magnitude < DBL_MIN) || magnitude > 1e308) {
        return;
    }
    const double relative = precision == console::Precision::single ? 6e-7 : 1e-15;
    check(near(console::textToNumber(text), value, magnitude * relative));
}

// A field that fits has exactly the format's width and reads back to the value rounded to the
// decimals shown; one that does not fit starts with "%".
void checkFormat(std::string_view format, double value, double halfUnit) {
    const std::string field = console::formatNumber(format, value);
    if (!std::isfinite(value)) {
        check(field.front() == '%');
        return;
    }
    if (field.front() == '%') {
        check(std::fabs(value) >= 1);
        return;
    }
    check(field.size() == format.size());
    check(near(console::textToNumber(field), value, halfUnit * (1 + 1e-9)));
}

void checkDouble(double value) {
    checkNumberText(value, console::Precision::double_);
    checkNumberText(value, console::Precision::single);
    checkFormat("##.####", value, 0.00005);
    checkFormat("###.#", value, 0.05);
}

// An answer taken as a 16-bit number is the line's leading number, rounded.
void checkInt16Item(std::string_view line) {
    const console::Int16Item item = console::parseInt16Item(line);
    if (item.status == console::Int16Item::Status::ok) {
        check(item.value == console::roundHalfEven(console::textToNumber(line)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double parsed = console::textToNumber(text);
    check(!std::isnan(parsed));
    checkDouble(parsed);
    checkInt16Item(text);
    console::parseStringItem(text);
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkDouble(raw);
    }
    return 0;
}
