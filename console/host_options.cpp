/*
 * Turns the words after the program name into a CommandLine and composes the texts for --help and
 * --version. The parser walks the arguments once from left to right: accepted options gather in
 * one HostOptions, while a help or version request or a mistake ends the walk at once, so whatever
 * follows goes unread. Nothing is printed or opened here; the caller has to act on the action it
 * gets back.
 */
#include "console/host_options.hpp"

#include <charconv>
#include <utility>

#include "console/strings.hpp"

namespace console {

namespace {

// from_chars takes neither leading blanks nor a plus sign, and the end test makes it use up the
// whole text: "2x" stops early and is refused. Empty text and numbers too large for an int come
// back as an error, while "0" and "9" parse but fall outside the range.
std::optional<int> parseScale(std::string_view text) {
    int scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (error != std::errc{} || end != text.data() + text.size() || scale < minWindowScale ||
        scale > maxWindowScale) {
        return std::nullopt;
    }
    return scale;
}

// Starts from a fresh CommandLine, so options read before the mistake are dropped and stand at
// their defaults.
CommandLine refuse(std::string error) {
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::refuse;
    commandLine.error = std::move(error);
    return commandLine;
}

// Every line of text, indented by two blanks and ended.
std::string indented(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        result += "  " + std::string(text.substr(0, end)) + "\n";
        // Without a line end left, the rest is removed whole; end + 1 would wrap round to 0 there
        // and the loop would never finish. So "A" and "A\n" give the same single line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return result;
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args) {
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
        if (arg == "--fullscreen") {
            commandLine.options.windowMode = WindowMode::fullscreen;
        } else if (arg == "--printer") {
            // hasValue is tested first, so args[i + 1] is read only when it exists. The value is
            // then stepped over, and a repeated option replaces the earlier one.
            if (!hasValue || args[i + 1].empty()) {
                return refuse("--printer needs a file name");
            }
            commandLine.options.printerPath = std::string(args[++i]);
        } else if (arg == "--scale") {
            // A missing value and an unusable one both become nullopt and share one message.
            const std::optional<int> scale = hasValue ? parseScale(args[i + 1]) : std::nullopt;
            if (!scale) {
                return refuse("--scale needs a whole number from 1 to 8");
            }
            commandLine.options.windowScale = *scale;
            ++i;
        } else {
            return refuse("unknown option '" + std::string(arg) + "'");
        }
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
    text += "Usage: " + command + " [--printer FILE] [--fullscreen] [--scale N]\n\n";
    text +=
        "Options:\n"
        "  --printer FILE  print to FILE, appending, instead of to standard output\n"
        "  --fullscreen    start full screen (Alt+Enter switches at any time)\n"
        "  --scale N       window size N times 640 x 480, N from 1 to 8 (default 2)\n"
        "  --help          show this help and end\n"
        "  --version       show the version and end\n\n";
    text += "Printed lines go to standard output unless --printer is given, so\n";
    text +=
        "'" + command + " | lp' prints on paper and '" + command + " > list.txt' keeps a file.\n\n";
    text += "Keys:\n" + indented(info.keys);
    text += "  Alt+Enter switches full screen; Ctrl+C ends the program.\n";
    return text;
}

std::string versionText(const ProgramInfo& info) {
    return std::string(info.name) + " " + std::string(info.version) + "\n";
}

}  // namespace console
