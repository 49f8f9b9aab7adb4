// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/pixel_scaling.hpp"

namespace hosts {

// The kinds of run a program's options go with, one bit for each: each program names its own
// (the window, a picture, a list, ...).  A program that names none runs with every option.
using Runs = std::uint32_t;
inline constexpr Runs everyRun = ~Runs{0};

// One of a program's own command-line options, beside the host options.
struct ProgramOption {
    std::string_view name;       // e.g. "--date"
    std::string_view valueName;  // e.g. "YYYY-MM-DD"; empty for an option without a value
    std::string_view needs;      // what its value must be, e.g. "a date, as YYYY-MM-DD"
    std::string_view help;       // for --help; each '\n' goes on under the first line
    Runs goesWith = everyRun;    // the runs it is taken in; refused in the others
};

// The runs each host option goes with, as a program has them.
struct HostOptionRuns {
    Runs printer = everyRun;
    Runs fullscreen = everyRun;
    Runs scale = everyRun;
    Runs pixels = everyRun;
};

// What a program tells about itself on its command line.
struct ProgramInfo {
    std::string_view name;                     // e.g. "Tidewell", also the window's title
    std::string_view version;                  // e.g. "1.0.0"
    std::string_view summary;                  // one line for --help
    std::string_view keys;                     // the program's keys, for --help, one or more lines
    std::span<const ProgramOption> options{};  // the program's own options
    // The ways to start the program, one a line, each without the command name; empty for the
    // host options alone.
    std::string_view usage{};
    std::string_view examples{};  // command lines for --help, one a line
    // Whether arguments that are no option are taken (as operands), rather than refused.
    bool takesOperands = false;
    HostOptionRuns hostRuns{};
};

// The file name that stands for standard output, as for many a command.
inline constexpr std::string_view standardOutputName = "-";

enum class WindowMode { windowed, fullscreen };

inline constexpr int minWindowScale = 1;
inline constexpr int maxWindowScale = 8;

// How the machine around the program is set up: where the printer goes and how the window is.
struct HostOptions {
    std::optional<std::string> printerPath;  // appended to; none, or "-", is standard output
    WindowMode windowMode = WindowMode::windowed;
    int windowScale = 2;  // the window, and pictures of it, are windowScale times 640 x 480
    PixelScaling pixels = PixelScaling::sharp;  // what the window shows; pictures are crisp
    std::string windowTitle;                    // empty for the program's name
    // The printer where standard output is not found (started from a desktop menu) and no
    // --printer is given: this file in the user's documents folder, added to; empty for
    // standard output still.
    std::string documentsFileName;
};

// One of the program's own options as the command line gave it.
struct GivenOption {
    std::string name;
    std::string value;  // empty for an option without a value
};

// What a command line asks for.
struct CommandLine {
    enum class Action { run, showHelp, showVersion, refuse };
    Action action = Action::run;
    HostOptions options;
    std::string error;                        // why the command line was refused
    std::string valueMissing;                 // the option refused for want of its value
    std::vector<GivenOption> programOptions;  // in the order given
    std::vector<std::string> operands;        // in the order given
    std::vector<std::string> optionsGiven;    // the name of every option given, host or own

    bool gave(std::string_view option) const;
};

// Reads the arguments that follow the program name: the host options, the program's own
// options and, where the program takes them, operands.
CommandLine parseCommandLine(std::span<const std::string_view> args, const ProgramInfo& info = {});
// A command line refused for the reason given.
CommandLine refusedCommandLine(std::string error);

// An option given on a command line that does not go with the run at hand: its name and the
// runs it goes with.
struct OptionBeside {
    std::string_view name;
    Runs goesWith = everyRun;
};
// The first option given, the host's or the program's own, that does not go with `run`; none
// when every one does.
std::optional<OptionBeside> firstOptionBeside(const CommandLine& commandLine,
                                              const ProgramInfo& info, Runs run);

// The name the program is started by: its name in lower case ("tidewell").
std::string commandName(const ProgramInfo& info);
// The --help text: summary, usage, the program's and the host's options, examples, the printer
// and the program's keys.
std::string usageText(const ProgramInfo& info);
// The --version line: "<name> <version>" and its line end.
std::string versionText(const ProgramInfo& info);

}  // namespace hosts
