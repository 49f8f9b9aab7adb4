// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "hosts/common/host_options.hpp"
#include "hosts/files/line_printer.hpp"

namespace hosts {

using console::Console;

// The arguments that follow the program name.
std::vector<std::string_view> commandArguments(int argc, char** argv);

// Answers a command line that asks for no run: the help or the version on standard output
// (exit code 0), or a refusal as one line on standard error (exit code 2).  nullopt when the
// command line asks for a run.
std::optional<int> answerCommandLine(const CommandLine& commandLine, const ProgramInfo& info);
// Reports a refused command line, "<command>: <reason>", and returns exit code 2.
int refuseCommandLine(const ProgramInfo& info, std::string_view reason);

// The printer the options name: standard output, or the --printer file opened for appending;
// the failure (cannotOpen) when that file cannot be opened.
WriteResultOf<LinePrinter> openPrinter(const HostOptions& options);

// Opens the window, runs the program on a console whose F12 saves the screen into the current
// directory, and turns its end into the process exit code: 0 for a normal end or a closed
// window, the error's code after a fatal console error (reported on standard error at once,
// with failureReport), 2 for a printer file that cannot be opened, 1 when the window cannot be
// opened or another exception ends the program, which is reported too.  A printer file that
// the run created and never printed to is removed when the exit code is not 0.
int runInWindow(const ProgramInfo& info, const HostOptions& options,
                const std::function<void(Console&)>& program);

// The whole command line of a program that has no options of its own: the host options
// (--printer FILE, --fullscreen, --scale N, --help, --version), then runInWindow.
int programMain(int argc, char** argv, const ProgramInfo& info,
                const std::function<void(Console&)>& program);

}  // namespace hosts
