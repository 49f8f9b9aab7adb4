// SPDX-License-Identifier: MIT
// The plain floor for a command-line start: a C++ program that writes one line through the C++
// streams and ends, loading the C++ runtime as the programs do.
#include <iostream>

int main() {
    std::cout << "hello\n";
    return 0;
}
