// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "hosts/common/host_options.hpp"

namespace hosts {

// The arguments that follow the program name.
std::vector<std::string_view> commandArguments(int argc, char** argv);

// Answers a command line that asks for no run: the help or the version on standard output
// (exit code 0), or a refusal as one line on standard error (exit code 2).  nullopt when the
// command line asks for a run.
std::optional<int> answerCommandLine(const CommandLine& commandLine, const ProgramInfo& info);
// Reports a refused command line, "<command>: <reason>", and returns exit code 2.
int refuseCommandLine(const ProgramInfo& info, std::string_view reason);

}  // namespace hosts
