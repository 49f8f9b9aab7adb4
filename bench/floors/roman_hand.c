// SPDX-License-Identifier: MIT
// The hand-formatted floor for quillmark - with numbers: the lines of roman_plain (the bars left
// out) from a letter table of its own, standard input read and standard output written in
// blocks, with no checks.
#include "hand_output.h"

static const char* const letterGroups[7][10] = {
    {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "M", "MM", "MMM", "MV", "V", "VM", "VMM", "VMMM", "MX"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "M", "MM", "MMM", "MMMM", "MMMMM", "MMMMMM", "MMMMMMM", "MMMMMMMM", "MMMMMMMMM"},
};

static void convert(HandBlock* block, const char* digits, size_t length) {
    putText(block, "\n", 1);
    putText(block, digits, length);
    putText(block, " = ", 3);
    for (size_t i = 0; i < length && length <= 7; ++i) {
        const char* group = letterGroups[length - i - 1][digits[i] - '0'];
        putText(block, group, strlen(group));
    }
    putText(block, "\n", 1);
}

int main(void) {
    static HandBlock block;
    return forEachInputLine(&block, convert) ? 0 : 1;
}
