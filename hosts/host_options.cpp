/*
 * Reads a program's arguments into a CommandLine and builds the help and version texts from its
 * ProgramInfo. parseCommandLine goes through the arguments once, from left to right, and the first
 * help, version or faulty argument settles the result. The program's own options are looked up in
 * info.options and the shared ones are compared by name in the loop, while hostOptions serves only
 * the help table. An option added to one of these two places therefore has to be added to the
 * other.
 */
#include "hosts/host_options.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "console/strings.hpp"

namespace console {

namespace {

// The whole text must be one decimal number within the limits: "3" gives 3, while "3x" stops
// before the end, "+3" and "" do not parse, and a number too large for int reports an error.
std::optional<int> parseScale(std::string_view text) {
    int scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (error != std::errc{} || end != text.data() + text.size() || scale < minWindowScale ||
        scale > maxWindowScale) {
        return std::nullopt;
    }
    return scale;
}

// The pointer leads into the caller's array, so it is good only as long as that array is; null
// means no option has exactly this name.
const ProgramOption* findOption(std::span<const ProgramOption> options, std::string_view name) {
    const auto found =
        std::find_if(options.begin(), options.end(),
                     [name](const ProgramOption& option) { return option.name == name; });
    return found == options.end() ? nullptr : &*found;
}

// The host options as --help lists them, after the program's own.
constexpr ProgramOption hostOptions[] = {
    {"--printer", "FILE", "", "print to FILE, appending, instead of to standard output"},
    {"--fullscreen", "", "", "start full screen (Alt+Enter switches at any time)"},
    {"--scale", "N", "",
     "the window, and the pictures saved of it, N times 640 x 480,\nN from 1 to 8 (default 2)"},
    {"--help", "", "", "show this help and end"},
    {"--version", "", "", "show the version and end"},
};

std::string optionLabel(const ProgramOption& option) {
    std::string label(option.name);
    if (!option.valueName.empty()) {
        label.append(" ").append(option.valueName);
    }
    return label;
}

// Every line of text, each after `indent` and ended; the first after `firstIndent` instead.
std::string indented(std::string_view text, std::string_view firstIndent, std::string_view indent) {
    std::string result;
    std::string_view lead = firstIndent;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        result += std::string(lead) + std::string(text.substr(0, end)) + "\n";
        // Without a newline the rest was the last line and all of it goes. With one, the newline
        // goes too, so text that ends in a newline gains no blank line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        lead = indent;
    }
    return result;
}

// The options in two columns: name and value, then what the option does.
std::string optionTable(std::span<const ProgramOption> programOptions) {
    std::vector<ProgramOption> options(programOptions.begin(), programOptions.end());
    options.insert(options.end(), std::begin(hostOptions), std::end(hostOptions));
    // The longest label of both groups sets the column; with "--printer FILE" as the longest,
    // width is 14 and the help starts after 18 characters.
    std::size_t width = 0;
    for (const ProgramOption& option : options) {
        width = std::max(width, optionLabel(option).size());
    }
    std::string table;
    for (const ProgramOption& option : options) {
        std::string label = optionLabel(option);
        label.resize(width, ' ');
        // The 4 counts the two spaces on each side of the label, so further lines of a help text
        // fall under its first. Empty help yields no line, and so no row for the option.
        table += indented(option.help, "  " + label + "  ", std::string(width + 4, ' '));
    }
    return table;
}

std::string usageLines(const ProgramInfo& info) {
    const std::string command = commandName(info);
    const std::string_view usage =
        info.usage.empty() ? std::string_view("[--printer FILE] [--fullscreen] [--scale N]")
                           : info.usage;
    // Seven spaces match the length of "Usage: ", which puts the command name of each further line
    // under the first.
    return indented(usage, "Usage: " + command + " ", std::string(7, ' ') + command + " ");
}

}  // namespace

bool CommandLine::gave(std::string_view option) const {
    return std::find(optionsGiven.begin(), optionsGiven.end(), option) != optionsGiven.end();
}

// Starts from a fresh CommandLine, so nothing gathered before the faulty argument reaches the
// caller.
CommandLine refusedCommandLine(std::string error) {
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::refuse;
    commandLine.error = std::move(error);
    return commandLine;
}

// Order decides between arguments: "--help --bogus" shows the help, "--bogus --help" is refused
// where --bogus is unknown. When a host option is repeated the last value holds, while each use of
// a program option is kept in programOptions.
CommandLine parseCommandLine(std::span<const std::string_view> args, const ProgramInfo& info) {
    CommandLine commandLine;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            commandLine.action = CommandLine::Action::showHelp;
            return commandLine;
        }
        if (arg == "--version") {
            commandLine.action = CommandLine::Action::showVersion;
            return commandLine;
        }
        // Looked up before the host's options, so a program option of the same name takes
        // precedence over --printer, --fullscreen or --scale, but not over help and version above.
        if (const ProgramOption* own = findOption(info.options, arg)) {
            GivenOption given{std::string(arg), {}};
            if (!own->valueName.empty()) {
                if (!hasValue) {
                    return refusedCommandLine(std::string(arg) + " needs " +
                                              std::string(own->needs));
                }
                // Stepping i past the value keeps the loop from reading it as an option. The value
                // is taken as it is, even if empty or starting with "--".
                given.value = std::string(args[++i]);
            }
            commandLine.programOptions.push_back(std::move(given));
        } else if (arg == "--fullscreen") {
            commandLine.options.windowMode = WindowMode::fullscreen;
        } else if (arg == "--printer") {
            if (!hasValue || args[i + 1].empty()) {
                return refusedCommandLine("--printer needs a file name");
            }
            commandLine.options.printerPath = std::string(args[++i]);
        } else if (arg == "--scale") {
            // A missing value and a malformed one both end up as nullopt and share one message.
            const std::optional<int> scale = hasValue ? parseScale(args[i + 1]) : std::nullopt;
            if (!scale) {
                return refusedCommandLine("--scale needs a whole number from 1 to 8");
            }
            commandLine.options.windowScale = *scale;
            ++i;
        } else if (info.takesOperands && !arg.starts_with("--")) {
            commandLine.operands.emplace_back(arg);
            // Skips the recording below, so gave() knows options only. An argument with a single
            // dash, such as "-x", also counts as an operand here.
            continue;
        } else {
            return refusedCommandLine("unknown option '" + std::string(arg) +
                                      "' (--help lists the options)");
        }
        commandLine.optionsGiven.emplace_back(arg);
    }
    return commandLine;
}

std::string commandName(const ProgramInfo& info) {
    return lowerCase(info.name);
}

std::string usageText(const ProgramInfo& info) {
    const std::string command = commandName(info);
    std::string text = std::string(info.name) + " " + std::string(info.version) + ": " +
                       std::string(info.summary) + "\n\n";
    text += usageLines(info) + "\n";
    text += "Options:\n" + optionTable(info.options) + "\n";
    if (!info.examples.empty()) {
        text += "Examples:\n" + indented(info.examples, "  ", "  ") + "\n";
    }
    text += "Printed lines go to standard output unless --printer is given, so\n";
    text +=
        "'" + command + " | lp' prints on paper and '" + command + " > list.txt' keeps a file.\n\n";
    // No blank line follows the program's keys, because the shared keys below continue the same
    // list.
    text += "Keys:\n" + indented(info.keys, "  ", "  ");
    text +=
        "  F12 saves the screen as " + command + "-YYYYMMDD-HHMMSS.png in the current directory.\n";
    text += "  Alt+Enter switches full screen; Ctrl+C ends the program.\n";
    return text;
}

std::string versionText(const ProgramInfo& info) {
    return std::string(info.name) + " " + std::string(info.version) + "\n";
}

}  // namespace console
