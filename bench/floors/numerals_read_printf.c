// SPDX-License-Identifier: MIT
// The printf floor for quillmark - with numerals: fgets and printf, "numeral = value" for each
// line, the value from a letter table.
#include <stdio.h>
#include <string.h>

#include "numerals_read.h"

int main(void) {
    char line[256];
    while (fgets(line, sizeof line, stdin) != NULL) {
        const size_t length = strcspn(line, "\n");
        line[length] = '\0';
        printf("%s = %ld\n", line, numeralValue(line, length));
    }
    return 0;
}
