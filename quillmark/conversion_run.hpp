// SPDX-License-Identifier: MIT
#pragma once

#include "hosts/common/host_options.hpp"

namespace quillmark {

// Converts the operands of the command line, and for "-" each line of standard input as it
// comes, and prints the conversions without a window.  Returns the exit code: 0 when every
// entry was converted, 1 when one was refused or the printer failed ("Device fault" and its
// cause), the stop's after a stop signal (exitCodeAfterStop), 141 when the reader of a pipe
// went away, 2 when the printer file cannot be opened.  The command line is one that
// optionsRefusal takes.
int convertOnCommandLine(const hosts::CommandLine& commandLine);

}  // namespace quillmark
