// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace console {

// Thrown to end a program from wherever it is: the normal end, a fatal console error (device
// fault, break, illegal function call), the window being closed, or a test script running dry.
struct ProgramExit {
    enum class Reason { normalEnd, error, windowClosed, scriptEnded };
    Reason reason = Reason::normalEnd;
    int exitCode = 0;
    std::string message;
    std::string cause{};  // what the system said of a device fault; empty when nothing did
};

// The line a program writes on standard error when a console error ends it, with its line end:
// "<command>: <message>", and ": <cause>" when there is one, as in
// "tidewell: Device fault: No space left on device".
std::string failureReport(std::string_view command, std::string_view message,
                          std::string_view cause = {});
std::string failureReport(std::string_view command, const ProgramExit& exit);

}  // namespace console
