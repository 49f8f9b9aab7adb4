// SPDX-License-Identifier: MIT
#include "testkit/test_names.hpp"

#include <charconv>

namespace testkit {

namespace {

// Turns text and numbers into names of letters, digits and underscores, which GoogleTest accepts
// for parameterised tests. A number is first written as text and then spelled character by
// character like any other text, so -1.5 becomes "Minus1Point5".
bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string spelledOut(char c) {
    switch (c) {
        case ' ':
            return "_";
        case '-':
            return "Minus";
        case '+':
            return "Plus";
        case '.':
            return "Point";
        case ',':
            return "Comma";
        case '#':
            return "Hash";
        case '\t':
            return "Tab";
        case '"':
            return "Quote";
        default:
            // Without the cast a char above 127 could count as negative where char is signed,
            // giving "Char-85" instead of "Char171".
            return "Char" + std::to_string(static_cast<unsigned char>(c));
    }
}

}  // namespace

std::string testName(std::string_view text) {
    if (text.empty()) {
        return "Empty";
    }
    std::string name;
    for (const char c : text) {
        name += isLetterOrDigit(c) ? std::string(1, c) : spelledOut(c);
    }
    return name;
}

std::string testName(double value) {
    // The shortest form of a double takes far fewer than 64 characters, so the conversion cannot
    // run out of room. It writes no terminator; written.ptr marks the end.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return testName(std::string_view(text, written.ptr));
}

}  // namespace testkit
