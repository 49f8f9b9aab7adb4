// SPDX-License-Identifier: MIT
// The hand floor for a command-line start: a C program that writes one line with write() and
// ends, with no C++ runtime to load.
#include <unistd.h>

int main(void) {
    return write(1, "hello\n", 6) == 6 ? 0 : 1;
}
