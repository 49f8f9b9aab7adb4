#pragma once

#include "hosts/host_options.hpp"

namespace quillmark {

// Converts the operands of the command line, and for "-" each line of standard input as it
// comes, and prints the conversions without a window.  Returns the exit code: 0 when every
// entry was converted, 1 when one was refused, when the printer failed ("Device fault" and its
// cause) or after SIGINT ("*Break*"), 143 after SIGTERM, 2 for a refused command line.
int convertOnCommandLine(const console::CommandLine& commandLine);

}  // namespace quillmark
