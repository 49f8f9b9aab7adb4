// SPDX-License-Identifier: MIT
// Quillmark in a web page, which has no command line: the program starts on its screen.

#include "hosts/program_main.hpp"
#include "quillmark/command_line.hpp"
#include "quillmark/screen.hpp"

int main(int argc, char** argv) {
    return hosts::programMain(argc, argv, quillmark::programInfo(),
                              [](console::Console& console) { quillmark::runQuillmark(console); });
}
