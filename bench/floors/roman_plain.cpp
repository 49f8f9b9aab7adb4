// SPDX-License-Identifier: MIT
// The floor for quillmark -: a plain converter that reads numbers a line at a time with stdio
// and writes the two lines that P prints (the bars left out), from Quillmark's letter table,
// with no checks.
#include <cstdio>
#include <cstring>

#include "quillmark/conversion.hpp"

int main() {
    char line[64];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        const std::size_t digits = std::strcspn(line, "\n");
        line[digits] = '\0';
        std::fputs("\n", stdout);
        std::fputs(line, stdout);
        std::fputs(" = ", stdout);
        for (std::size_t i = 0; i < digits && digits <= quillmark::maxDigits; ++i) {
            std::fputs(quillmark::detail::letterGroups[digits - i - 1]
                                                      [static_cast<std::size_t>(line[i] - '0')]
                                                          .data(),
                       stdout);
        }
        std::fputs("\n", stdout);
    }
    return 0;
}
