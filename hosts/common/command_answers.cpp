// SPDX-License-Identifier: MIT
#include "hosts/common/command_answers.hpp"

#include <algorithm>
#include <iostream>

namespace hosts {

std::vector<std::string_view> commandArguments(int argc, char** argv) {
    // With argc 0 the range is empty, not reversed; with argc 3 it holds argv[1] and argv[2]. The
    // views point into argv's own strings.
    return std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc);
}

std::optional<int> answerCommandLine(const CommandLine& commandLine, const ProgramInfo& info) {
    switch (commandLine.action) {
        case CommandLine::Action::showHelp:
            std::cout << usageText(info);
            return 0;
        case CommandLine::Action::showVersion:
            std::cout << versionText(info);
            return 0;
        case CommandLine::Action::refuse:
            return refuseCommandLine(info, commandLine.error);
        case CommandLine::Action::run:
            break;
    }
    // Only a run gets here; test for a value, since help's exit code 0 is one too.
    return std::nullopt;
}

int refuseCommandLine(const ProgramInfo& info, std::string_view reason) {
    // The reason is written unescaped, so quoted input must already have passed through quoted().
    std::cerr << commandName(info) << ": " << reason << "\n";
    return 2;
}

}  // namespace hosts
