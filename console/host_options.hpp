#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace console {

// What a program tells about itself on its command line.
struct ProgramInfo {
    std::string_view name;     // window title, e.g. "Tidewell"
    std::string_view version;  // e.g. "1.0.0"
    std::string_view summary;  // one line for --help
    std::string_view keys;     // the program's keys, for --help, one or more lines
};

enum class WindowMode { windowed, fullscreen };

inline constexpr int minWindowScale = 1;
inline constexpr int maxWindowScale = 8;

// How the machine around the program is set up: where the printer goes and how the window is.
struct HostOptions {
    std::optional<std::string> printerPath;  // appended to; none means standard output
    WindowMode windowMode = WindowMode::windowed;
    int windowScale = 2;  // the window is windowScale times 640 x 480
};

// What a command line asks for.
struct CommandLine {
    enum class Action { run, showHelp, showVersion, refuse };
    Action action = Action::run;
    HostOptions options;
    std::string error;  // why the command line was refused
};

// Reads the options that follow the program name.
CommandLine parseCommandLine(std::span<const std::string_view> args);

// The name the program is started by: its name in lower case ("tidewell").
std::string commandName(const ProgramInfo& info);
// The --help text: summary, usage, host options and the program's keys.
std::string usageText(const ProgramInfo& info);
// The --version line: "<name> <version>" and its line end.
std::string versionText(const ProgramInfo& info);

}  // namespace console
