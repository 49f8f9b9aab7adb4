// SPDX-License-Identifier: MIT
#pragma once

// What Quillmark's screen prints, found by pressing P through the headless host, for the
// command line's printing to be held against.

#include <memory>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "hosts/headless/headless_host.hpp"
#include "quillmark/screen.hpp"
#include "testkit/program_run.hpp"

namespace quillmark_test {

// The lines that P prints after each entry, typed one after the other on the screen.
inline std::vector<std::string> linesPrintedByP(const std::vector<std::string>& entries) {
    hosts::HeadlessHost host;
    auto console = std::make_unique<console::Console>(host);
    for (const std::string& entry : entries) {
        host.type(entry + "\nP\n");
    }
    testkit::runProgram(*console, [](console::Console& c) { quillmark::runQuillmark(c); });
    return host.printedLines();
}

}  // namespace quillmark_test
