#include <iostream>
#include <optional>
#include <string_view>

#include "hosts/files/line_printer.hpp"
#include "hosts/process_signals.hpp"
#include "hosts/program_main.hpp"
#include "quillmark/command_line.hpp"
#include "quillmark/screen.hpp"

namespace {

const console::ProgramInfo& info = quillmark::programInfo();

// The numbers of the command line converted as P prints them, with no window.
int convertWithoutWindow(const console::CommandLine& commandLine) {
    if (const std::optional<std::string> refusal =
            quillmark::numbersCommandLineRefusal(commandLine)) {
        return console::refuseCommandLine(info, *refusal);
    }
    std::optional<console::LinePrinter> printer = console::openPrinter(commandLine.options, info);
    if (!printer) {
        return 2;
    }
    const std::vector<std::string> entries =
        quillmark::commandLineEntries(commandLine.operands, std::cin);
    const int code = quillmark::printConversions(
        entries,
        [&printer](std::string_view line) {
            return printer->printLine(line) ? std::error_code{} : printer->fault();
        },
        std::cerr);
    if (code != 0) {
        printer->removeFileIfUnused();
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    console::setProcessSignalDispositions();
    const console::CommandLine commandLine =
        console::parseCommandLine(console::commandArguments(argc, argv), info);
    if (const std::optional<int> answered = console::answerCommandLine(commandLine, info)) {
        return *answered;
    }
    if (!commandLine.operands.empty()) {
        return convertWithoutWindow(commandLine);
    }
    return console::runInWindow(info, commandLine.options, [](console::Console& console) {
        quillmark::runQuillmark(console);
    });
}
