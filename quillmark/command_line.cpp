#include "quillmark/command_line.hpp"

#include "console/program_exit.hpp"
#include "quillmark/conversion.hpp"
#include "quillmark/screen.hpp"
#include "quillmark/state.hpp"

namespace quillmark {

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

std::string refusalMessage(std::string_view entry, EntryRefusal refusal) {
    std::string quoted = "'";
    quoted.append(entry).append("'");
    switch (refusal) {
        case EntryRefusal::notDigits:
            return quoted + ": " + std::string(digitMessage);
        case EntryRefusal::tooLong:
            return quoted + ": more than " + std::to_string(maxDigits) + " digits";
    }
    return quoted;
}

// The state after the screen has converted the entry, as P finds it.
QuillmarkState convertedEntry(const std::string& entry) {
    QuillmarkState state;
    state.entry = entry;
    toRoman(state);
    state.lastNumber = entry;
    return state;
}

}  // namespace

const console::ProgramInfo& programInfo() {
    return info;
}

std::optional<std::string> numbersCommandLineRefusal(const console::CommandLine& commandLine) {
    for (const std::string_view windowOption : {"--fullscreen", "--scale"}) {
        if (commandLine.gave(windowOption)) {
            return std::string(windowOption) + " goes with the window, not with numbers";
        }
    }
    return std::nullopt;
}

std::vector<std::string> commandLineEntries(std::span<const std::string> operands,
                                            std::istream& in) {
    std::vector<std::string> entries;
    for (const std::string& operand : operands) {
        if (operand != "-") {
            entries.push_back(operand);
            continue;
        }
        for (std::string line; std::getline(in, line);) {
            entries.push_back(line);
        }
    }
    return entries;
}

int printConversions(std::span<const std::string> entries, const PrintLine& printLine,
                     std::ostream& errors) {
    const std::string command = console::commandName(info);
    int exitCode = 0;
    for (const std::string& entry : entries) {
        if (const std::optional<EntryRefusal> refusal = entryRefusal(entry)) {
            errors << command << ": " << refusalMessage(entry, *refusal) << "\n";
            exitCode = 1;
            continue;
        }
        for (const std::string& line : conversionPrintout(convertedEntry(entry))) {
            if (const std::error_code fault = printLine(line)) {
                errors << console::failureReport(command, "Device fault", fault.message());
                return 1;
            }
        }
    }
    return exitCode;
}

}  // namespace quillmark
