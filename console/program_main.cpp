/*
 * Carries a program from its command line to its process exit code. The arguments are parsed
 * first, and help, version and refusal return before anything is opened. Then the printer is
 * opened, and only after it the window, which takes the printer over. The program runs on a
 * console over that window, and a ProgramExit thrown from anywhere inside it is caught here and
 * mapped to a code.
 */
#include "console/program_main.hpp"

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "console/line_printer.hpp"
#include "console/program_exit.hpp"
#include "console/sdl_host.hpp"

namespace console {

namespace {

// Long enough to read a one-line error report before the window goes.
constexpr int errorShowMs = 1500;

// An empty optional means that opening failed and was reported. Having no printer path is not a
// failure: it gives a default LinePrinter, so callers must test the optional, not the path.
std::optional<LinePrinter> openPrinter(const HostOptions& options, std::string_view command) {
    if (!options.printerPath) {
        return LinePrinter();
    }
    try {
        return LinePrinter::appendingTo(*options.printerPath);
    } catch (const std::system_error& error) {
        std::cerr << command << ": cannot open the printer file '" << *options.printerPath
                  << "': " << error.code().message() << "\n";
        return std::nullopt;
    }
}

// Leaves the console's error report on screen for a moment; closing the window cuts it short.
void showErrorReport(Console& console) {
    try {
        console.present();
        console.host().sleepMs(errorShowMs);
    } catch (const ProgramExit&) {
    }
}

// Must run while the console and its host still exist, since an error is shown in the window
// before its code is returned.
int exitCode(const ProgramExit& exit, Console& console) {
    switch (exit.reason) {
        case ProgramExit::Reason::normalEnd:
        case ProgramExit::Reason::windowClosed:
        case ProgramExit::Reason::scriptEnded:
            return 0;
        case ProgramExit::Reason::error:
            showErrorReport(console);
            return exit.exitCode;
    }
    return exit.exitCode;
}

int runInWindow(const ProgramInfo& info, const HostOptions& options, LinePrinter printer,
                const std::function<void(Console&)>& program) {
    // Declared outside the try so that the host outlives it, and before the console, which refers
    // to it and so must be destroyed first.
    std::unique_ptr<SdlHost> host;
    try {
        host = std::make_unique<SdlHost>(info.name, options.windowMode, options.windowScale,
                                         std::move(printer));
    } catch (const std::runtime_error& error) {
        std::cerr << commandName(info) << ": cannot open a window: " << error.what() << "\n";
        return 1;
    }
    Console console(*host);
    // Only ProgramExit is handled; any other exception from the program passes on to the caller. A
    // plain return counts as a normal end.
    try {
        program(console);
    } catch (const ProgramExit& exit) {
        return exitCode(exit, console);
    }
    return 0;
}

}  // namespace

int programMain(int argc, char** argv, const ProgramInfo& info,
                const std::function<void(Console&)>& program) {
    // Skips the program name; the min keeps the range valid when argc is 0 and there is no name to
    // skip.
    const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    const CommandLine commandLine = parseCommandLine(args);
    const std::string command = commandName(info);
    switch (commandLine.action) {
        case CommandLine::Action::showHelp:
            std::cout << usageText(info);
            return 0;
        case CommandLine::Action::showVersion:
            std::cout << versionText(info);
            return 0;
        case CommandLine::Action::refuse:
            std::cerr << command << ": " << commandLine.error << "\n\n" << usageText(info);
            return 2;
        case CommandLine::Action::run:
            break;
    }
    std::optional<LinePrinter> printer = openPrinter(commandLine.options, command);
    if (!printer) {
        return 2;
    }
    return runInWindow(info, commandLine.options, std::move(*printer), program);
}

}  // namespace console
