// SPDX-License-Identifier: MIT
#include "console/program_exit.hpp"

namespace console {

// Without a cause its separator is left out too, so the line does not end in a dangling colon.
std::string failureReport(std::string_view command, std::string_view message,
                          std::string_view cause) {
    std::string report(command);
    report.append(": ").append(message);
    if (!cause.empty()) {
        report.append(": ").append(cause);
    }
    return report + "\n";
}

// The reason and exit code do not appear in the line.
std::string failureReport(std::string_view command, const ProgramExit& exit) {
    return failureReport(command, exit.message, exit.cause);
}

}  // namespace console
