#include <iostream>
#include <optional>
#include <string_view>

#include "console/line_printer.hpp"
#include "console/program_main.hpp"
#include "quillmark/command_line.hpp"
#include "quillmark/screen.hpp"

namespace {

constexpr console::ProgramInfo info{
    "Quillmark",
    "1.0.0",
    "Converts whole numbers of up to seven digits into Roman numerals, with bars for "
    "thousands.",
    "Type a number and press Enter; P prints the latest conversion, Q quits.",
    {},
    "[--printer FILE] [--fullscreen] [--scale N]\n"
    "[--printer FILE] NUMBER...\n"
    "[--printer FILE] -",
    "quillmark 1994 48000      prints each number as P prints it, without a window\n"
    "seq 1 20 | quillmark -    reads the numbers from standard input, one a line",
    true};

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
    return quillmark::printConversions(
        entries, [&printer](std::string_view line) { return printer->printLine(line); }, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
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
