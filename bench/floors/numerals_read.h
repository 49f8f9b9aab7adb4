// SPDX-License-Identifier: MIT
// The value of a numeral as the numeral floors read it: each letter's value from a table, a
// combining overline (U+0305) after a letter making it a thousand times larger, and a letter
// subtracted when a larger one follows it; no checks.
#pragma once

#include <stddef.h>

static inline long letterValue(const char* numeral, size_t length, size_t* at) {
    static const long values[256] = {
        ['I'] = 1, ['V'] = 5, ['X'] = 10, ['L'] = 50, ['C'] = 100, ['D'] = 500, ['M'] = 1000};
    long value = values[(unsigned char)numeral[*at]];
    ++*at;
    if (*at + 1 < length && (unsigned char)numeral[*at] == 0xCC &&
        (unsigned char)numeral[*at + 1] == 0x85) {
        value *= 1000;
        *at += 2;
    }
    return value;
}

static inline long numeralValue(const char* numeral, size_t length) {
    long total = 0;
    size_t at = 0;
    long previous = 0;
    while (at < length) {
        const long value = letterValue(numeral, length, &at);
        total += value > previous ? value - 2 * previous : value;
        previous = value;
    }
    return total;
}
