// SPDX-License-Identifier: MIT
#include <optional>
#include <string>

#include "hosts/common/command_answers.hpp"
#include "hosts/files/standard_descriptors.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "hosts/window/window_run.hpp"
#include "quillmark/command_line.hpp"
#include "quillmark/conversion_run.hpp"
#include "quillmark/screen.hpp"

// Sorts a command line into an immediate answer, a refusal, a conversion without a window, or the
// windowed program, and returns the exit code of whichever applies first.
int main(int argc, char** argv) {
    // A file opened while descriptor 0, 1 or 2 is closed would take that number, so this comes
    // first.
    hosts::openClosedStandardDescriptors();
    hosts::setProcessSignalDispositions();
    const hosts::ProgramInfo& info = quillmark::programInfo();
    const hosts::CommandLine commandLine =
        hosts::parseCommandLine(hosts::commandArguments(argc, argv), info);
    if (const std::optional<int> answered = hosts::answerCommandLine(commandLine, info)) {
        return *answered;
    }
    // Must precede the conversion, which relies on options that passed this check.
    if (const std::optional<std::string> refusal = quillmark::optionsRefusal(commandLine)) {
        return hosts::refuseCommandLine(info, *refusal);
    }
    if (quillmark::convertsNumbers(commandLine)) {
        return quillmark::convertOnCommandLine(commandLine);
    }
    // A copy, since the parsed command line is const and the window needs its own file name.
    hosts::HostOptions options = commandLine.options;
    options.documentsFileName = "Quillmark numerals.txt";
    return hosts::runInWindow(info, options,
                              [](console::Console& console) { quillmark::runQuillmark(console); });
}
