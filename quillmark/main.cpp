#include <optional>

#include "hosts/program_main.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "quillmark/command_line.hpp"
#include "quillmark/conversion_run.hpp"
#include "quillmark/screen.hpp"

int main(int argc, char** argv) {
    console::setProcessSignalDispositions();
    const console::ProgramInfo& info = quillmark::programInfo();
    const console::CommandLine commandLine =
        console::parseCommandLine(console::commandArguments(argc, argv), info);
    if (const std::optional<int> answered = console::answerCommandLine(commandLine, info)) {
        return *answered;
    }
    if (!commandLine.operands.empty() || commandLine.gave("--unicode")) {
        return quillmark::convertOnCommandLine(commandLine);
    }
    return console::runInWindow(info, commandLine.options, [](console::Console& console) {
        quillmark::runQuillmark(console);
    });
}
