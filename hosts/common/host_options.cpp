// SPDX-License-Identifier: MIT
#include "hosts/common/host_options.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "console/strings.hpp"

namespace hosts {

using console::isBlank;
using console::lowerCase;
using console::quoted;

namespace {

// The whole text must be the number: from_chars stops at the first character that is no digit, so
// "2x" leaves end short of the text's end and is refused. Empty text and a number too large for an
// int come back as an error, and "-1" parses but fails the range check.
std::optional<int> parseScale(std::string_view text) {
    int scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (error != std::errc{} || end != text.data() + text.size() || scale < minWindowScale ||
        scale > maxWindowScale) {
        return std::nullopt;
    }
    return scale;
}

// Names match exactly, case included, and null means no match. The pointer leads into the caller's
// own array, so it holds only as long as that array does.
const ProgramOption* findOption(std::span<const ProgramOption> options, std::string_view name) {
    const auto found =
        std::find_if(options.begin(), options.end(),
                     [name](const ProgramOption& option) { return option.name == name; });
    return found == options.end() ? nullptr : &*found;
}

std::optional<std::string> takePrinter(HostOptions& options, const GivenOption& given) {
    if (given.value.empty()) {
        return given.name + " needs a file name";
    }
    options.printerPath = given.value;
    return std::nullopt;
}

std::optional<std::string> takeFullscreen(HostOptions& options, const GivenOption&) {
    options.windowMode = WindowMode::fullscreen;
    return std::nullopt;
}

std::optional<std::string> takeScale(HostOptions& options, const GivenOption& given) {
    const std::optional<int> scale = parseScale(given.value);
    if (!scale) {
        return given.name + " " + quoted(given.value) + ": the scale is a whole number from 1 to 8";
    }
    options.windowScale = *scale;
    return std::nullopt;
}

std::optional<std::string> takePixels(HostOptions& options, const GivenOption& given) {
    if (given.value != "sharp" && given.value != "crisp") {
        return given.name + " " + quoted(given.value) + ": the pixels are sharp or crisp";
    }
    options.pixels = given.value == "sharp" ? PixelScaling::sharp : PixelScaling::crisp;
    return std::nullopt;
}

// A host option: as --help lists it, the runs of the program it goes with, and what it does:
// its value taken into the host options, or the answer it asks for in place of a run.
struct HostOptionRow {
    ProgramOption option;
    Runs HostOptionRuns::*runs = nullptr;  // none: every run
    std::optional<std::string> (*take)(HostOptions&, const GivenOption&) = nullptr;
    CommandLine::Action answer = CommandLine::Action::run;
    std::string_view shortName{};
};

// The host options, as --help lists them after the program's own.
constexpr HostOptionRow hostOptions[] = {
    {{"--printer", "FILE", "a file name",
      "print to FILE, appending, instead of to standard output"},
     &HostOptionRuns::printer,
     takePrinter},
    {{"--fullscreen", "", "", "start full screen (Alt+Enter switches at any time)"},
     &HostOptionRuns::fullscreen,
     takeFullscreen},
    {{"--scale", "N", "a whole number from 1 to 8",
      "the window, and the pictures saved of it, N times\n640 x 480, N from 1 to 8 (default 2)"},
     &HostOptionRuns::scale,
     takeScale},
    {{"--pixels", "MODE", "sharp or crisp",
      "how the window scales the page: sharp (the\ndefault) gives every pixel one size, blending\n"
      "where two meet; crisp gives each screen pixel\nthe page pixel under its centre; saved "
      "pictures\nare always crisp"},
     &HostOptionRuns::pixels,
     takePixels},
    {.option = {"--help", "", "", "show this help and end"},
     .answer = CommandLine::Action::showHelp,
     .shortName = "-h"},
    {.option = {"--version", "", "", "show the version and end"},
     .answer = CommandLine::Action::showVersion},
};

const HostOptionRow* hostOptionNamed(std::string_view name) {
    const auto found = std::find_if(
        std::begin(hostOptions), std::end(hostOptions), [name](const HostOptionRow& row) {
            return row.option.name == name || (!row.shortName.empty() && row.shortName == name);
        });
    return found == std::end(hostOptions) ? nullptr : &*found;
}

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
        // Without a further '\n', end is npos and substr takes the rest of the text. Empty text
        // gives no line, and a final '\n' adds no empty one.
        result += std::string(lead) + std::string(text.substr(0, end)) + "\n";
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        lead = indent;
    }
    return result;
}

// The options in two columns: name and value, then what the option does.
std::string optionTable(std::span<const ProgramOption> programOptions) {
    std::vector<ProgramOption> options(programOptions.begin(), programOptions.end());
    for (const HostOptionRow& row : hostOptions) {
        options.push_back(row.option);
    }
    std::size_t width = 0;
    for (const ProgramOption& option : options) {
        width = std::max(width, optionLabel(option).size());
    }
    std::string table;
    for (const ProgramOption& option : options) {
        std::string label = optionLabel(option);
        label.resize(width, ' ');
        table += indented(option.help, "  " + label + "  ", std::string(width + 4, ' '));
    }
    return table;
}

// The ways to start the program, each after "Usage: command" or blanks and the command; a line
// that starts with a blank goes on with the one before it, under its first option.
std::string usageLines(const ProgramInfo& info) {
    const std::string command = commandName(info);
    // The default's second line starts with blanks, so the loop below joins it to the first
    // instead of repeating the command.
    std::string_view usage = info.usage.empty()
                                 ? std::string_view(
                                       "[--printer FILE] [--fullscreen] [--scale N]\n"
                                       "  [--pixels sharp|crisp]")
                                 : info.usage;
    std::string lines;
    while (!usage.empty()) {
        const std::size_t end = usage.find('\n');
        const std::string_view line = usage.substr(0, end);
        usage.remove_prefix(end == std::string_view::npos ? usage.size() : end + 1);
        // The 7 blanks are as wide as "Usage: ", so the commands line up. Empty lines marks the
        // first round, so the usage text must not open with a blank: its first line would go out
        // without "Usage: ", and no later line would get it.
        const std::string lead =
            lines.empty() ? "Usage: " + command : std::string(7, ' ') + command;
        if (!line.empty() && isBlank(line.front())) {
            const std::size_t text = line.find_first_not_of(" \t");
            // One more than the lead, for the blank between command and options: "Usage: tidewell"
            // has 15 characters, so the text goes on after 16. A line of blanks alone has no first
            // character to find, and its size then stands in for npos, which substr would reject
            // by throwing.
            lines += std::string(lead.size() + 1, ' ') +
                     std::string(line.substr(text == std::string_view::npos ? line.size() : text));
        } else {
            lines += lead + " " + std::string(line);
        }
        lines += '\n';
    }
    return lines;
}

}  // namespace

bool CommandLine::gave(std::string_view option) const {
    // Compares with the full names from the option tables, which parseCommandLine records once an
    // option has been accepted. --help and --version end the parsing before that and are not
    // recorded.
    return std::find(optionsGiven.begin(), optionsGiven.end(), option) != optionsGiven.end();
}

CommandLine refusedCommandLine(std::string error) {
    // Starts from a fresh command line, so options and operands read before the refusal are
    // dropped.
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::refuse;
    commandLine.error = std::move(error);
    return commandLine;
}

namespace {

// An argument split at its first '=' when it is a long option, "--date=2026-02-03"; the value
// part is none for an argument without one.
struct NamedArgument {
    std::string_view name;
    // None and empty differ: "--printer=" carries an empty value, while "--printer" has none and
    // takes the argument after it.
    std::optional<std::string_view> value;
};

NamedArgument namedArgument(std::string_view arg) {
    // Only the first '=' splits, so a value may itself contain one: "--printer=a=b" names the file
    // "a=b".
    const std::size_t equals = arg.find('=');
    if (!arg.starts_with("--") || equals == std::string_view::npos) {
        return {arg, std::nullopt};
    }
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

// The option of the program or of the host that an argument names; none for another.
const ProgramOption* namedOption(const ProgramInfo& info, std::string_view name) {
    if (const ProgramOption* own = findOption(info.options, name)) {
        return own;
    }
    const HostOptionRow* host = hostOptionNamed(name);
    return host != nullptr ? &host->option : nullptr;
}

// Whether an argument names an option where the program takes operands: one that starts with
// "--", or a short name such as "-h".
bool isOptionArgument(std::string_view arg) {
    return arg.starts_with("--") || hostOptionNamed(arg) != nullptr;
}

}  // namespace

namespace {

// An option as an argument gives it, or why it is refused; a refusal for want of the value
// names the option, which a program may then say more of.
struct TakenOption {
    GivenOption given;
    std::string refusal;
    bool valueMissing = false;
};

TakenOption refusedOption(std::string refusal) {
    return {{}, std::move(refusal)};
}

// The option that the argument at `next` gives, with its value after '=' or in the argument
// after it, which `next` then moves past; or why it is refused.
TakenOption givenOption(const ProgramInfo& info, const CommandLine& commandLine,
                        std::span<const std::string_view> args, std::size_t& next) {
    const NamedArgument named = namedArgument(args[next]);
    const ProgramOption* option = namedOption(info, named.name);
    if (option == nullptr) {
        return refusedOption("unknown option " + quoted(named.name) +
                             " (--help lists the options)");
    }
    GivenOption given{std::string(option->name), {}};
    if (option->valueName.empty()) {
        if (named.value) {
            return refusedOption(given.name + " takes no value");
        }
    } else if (commandLine.gave(option->name)) {
        return refusedOption(given.name + " is given twice");
    } else if (named.value) {
        given.value = std::string(*named.value);
    } else if (next + 1 < args.size()) {
        given.value = std::string(args[++next]);
    } else {
        std::string refusal = given.name + " needs " + std::string(option->needs);
        return {std::move(given), std::move(refusal), true};
    }
    return {std::move(given), {}};
}

// Takes an option that was given into the command line: a host option's value into the host
// options, a program's option as it is; the refusal when the host option's value is no fit.
std::optional<std::string> takeOption(CommandLine& commandLine, GivenOption given) {
    if (const HostOptionRow* host = hostOptionNamed(given.name)) {
        if (host->answer != CommandLine::Action::run) {
            commandLine.action = host->answer;
        } else if (std::optional<std::string> refusal = host->take(commandLine.options, given)) {
            return refusal;
        }
    } else {
        commandLine.programOptions.push_back(given);
    }
    commandLine.optionsGiven.push_back(std::move(given.name));
    return std::nullopt;
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args, const ProgramInfo& info) {
    CommandLine commandLine;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size() && commandLine.action == CommandLine::Action::run;
         ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (optionsEnded || (info.takesOperands && !isOptionArgument(arg))) {
            if (!info.takesOperands) {
                return refusedCommandLine("unexpected argument " + quoted(arg) +
                                          " (--help lists the options)");
            }
            commandLine.operands.emplace_back(arg);
        } else {
            TakenOption taken = givenOption(info, commandLine, args, i);
            if (taken.valueMissing) {
                // The options before it stay, for the program to say what the value should be.
                commandLine.action = CommandLine::Action::refuse;
                commandLine.error = std::move(taken.refusal);
                commandLine.valueMissing = taken.given.name;
                commandLine.optionsGiven.push_back(std::move(taken.given.name));
                return commandLine;
            }
            if (!taken.refusal.empty()) {
                return refusedCommandLine(std::move(taken.refusal));
            }
            if (std::optional<std::string> refusal =
                    takeOption(commandLine, std::move(taken.given))) {
                return refusedCommandLine(std::move(*refusal));
            }
        }
    }
    return commandLine;
}

std::optional<OptionBeside> firstOptionBeside(const CommandLine& commandLine,
                                              const ProgramInfo& info, Runs run) {
    for (const std::string& name : commandLine.optionsGiven) {
        OptionBeside option{name};
        if (const ProgramOption* own = findOption(info.options, name)) {
            option = {own->name, own->goesWith};
        } else if (const HostOptionRow* host = hostOptionNamed(name); host && host->runs) {
            option = {host->option.name, info.hostRuns.*(host->runs)};
        }
        if ((option.goesWith & run) == 0) {
            return option;
        }
    }
    return std::nullopt;
}

std::string commandName(const ProgramInfo& info) {
    // Also gives the start of the screen picture's file name in the help text, not only the
    // command in the usage lines.
    return lowerCase(info.name);
}

std::string usageText(const ProgramInfo& info) {
    const std::string command = commandName(info);
    std::string text = std::string(info.name) + " " + std::string(info.version) + ": " +
                       std::string(info.summary) + "\n\n";
    text += usageLines(info) + "\n";
    text += "Options:\n" + optionTable(info.options);
    text += "  --name=value is --name value, and -- ends the options.\n\n";
    if (!info.examples.empty()) {
        text += "Examples:\n" + indented(info.examples, "  ", "  ") + "\n";
    }
    text += "Printed lines go to standard output unless --printer is given, so\n";
    text +=
        "'" + command + " | lp' prints on paper and '" + command + " > list.txt' keeps a file.\n";
    text +=
        "Started from the desktop menu, where standard output is not seen, the\n"
        "window adds them to a file in the documents folder and says which.\n\n";
    text += "Keys:\n" + indented(info.keys, "  ", "  ");
    text += "  F12 saves the screen as " + command +
            "-YYYYMMDD-HHMMSS.png in the current\n  directory.\n";
    text += "  Alt+Enter switches full screen; Ctrl+C ends the program.\n";
    return text;
}

std::string versionText(const ProgramInfo& info) {
    return std::string(info.name) + " " + std::string(info.version) + "\n";
}

}  // namespace hosts
