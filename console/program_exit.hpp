#pragma once

#include <string>

namespace console {

// Thrown to end a program from wherever it is: the normal end, a fatal console error (device
// fault, break, illegal function call), the window being closed, or a test script running dry.
struct ProgramExit {
    enum class Reason { normalEnd, error, windowClosed, scriptEnded };
    Reason reason = Reason::normalEnd;
    int exitCode = 0;
    std::string message;
};

}  // namespace console
