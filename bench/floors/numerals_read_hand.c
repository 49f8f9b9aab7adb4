// SPDX-License-Identifier: MIT
// The hand-formatted floor for quillmark - with numerals: "numeral = value" for each line, the
// value from a letter table, the digits made by hand, standard input and output in blocks.
#include "hand_output.h"
#include "numerals_read.h"

static void convert(HandBlock* block, const char* numeral, size_t length) {
    putText(block, numeral, length);
    putText(block, " = ", 3);
    putDigits(block, (unsigned long)numeralValue(numeral, length));
    putText(block, "\n", 1);
}

int main(void) {
    static HandBlock block;
    return forEachInputLine(&block, convert) ? 0 : 1;
}
