// SPDX-License-Identifier: MIT
#include "hosts/window/window_run.hpp"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/program_exit.hpp"
#include "hosts/common/command_answers.hpp"
#include "hosts/files/line_printer.hpp"
#include "hosts/files/screenshot.hpp"
#include "hosts/files/standard_descriptors.hpp"
#include "hosts/files/user_folders.hpp"
#include "hosts/program_main.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "hosts/window/sdl_host.hpp"

namespace hosts {

using console::Console;
using console::failureReport;
using console::ProgramExit;

namespace {

// Long enough to read a one-line error report before the window goes.
constexpr int errorShowMs = 1500;

// Leaves the console's error report on screen for a moment; closing the window cuts it short.
void showErrorReport(Console& console) {
    try {
        console.present();
        console.host().sleepMs(errorShowMs);
    } catch (const ProgramExit&) {
    }
}

// The error goes to standard error at once, before the window shows it for a moment.
int exitCode(const ProgramExit& exit, const ProgramInfo& info, Console& console) {
    switch (exit.reason) {
        case ProgramExit::Reason::normalEnd:
        case ProgramExit::Reason::windowClosed:
        case ProgramExit::Reason::scriptEnded:
            return 0;
        case ProgramExit::Reason::error:
            std::cerr << failureReport(commandName(info), exit) << std::flush;
            showErrorReport(console);
            return exit.exitCode;
    }
    return exit.exitCode;
}

// Runs the program in its window; the exit code, and 1 for a failure that is no console error
// (a library's exception), which is reported too.
int runProgram(const ProgramInfo& info, const HostOptions& options, LinePrinter& printer,
               const std::string& printerFile, const std::function<void(Console&)>& program) {
    std::unique_ptr<SdlHost> host;
    try {
        const std::string_view title =
            options.windowTitle.empty() ? info.name : std::string_view(options.windowTitle);
        host = std::make_unique<SdlHost>(title, options.windowMode, options.windowScale,
                                         options.pixels, printer, printerFile);
    } catch (const std::runtime_error& error) {
        std::cerr << commandName(info) << ": cannot open a window: " << error.what() << "\n";
        return 1;
    }
    // On the heap: a console holds its pages, more than a small stack may have.
    const auto console = std::make_unique<Console>(*host);
    installScreenshotKey(*console, ScreenshotSettings{commandName(info), options.windowScale, {}},
                         std::cerr);
    try {
        program(*console);
    } catch (const ProgramExit& exit) {
        return exitCode(exit, info, *console);
    } catch (const std::exception& error) {
        std::cerr << commandName(info) << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

// The window's printer where the user would not find standard output: the program's file in
// the documents folder, and its name for the screen; nullopt where standard output is found, a
// --printer is given or that file cannot be opened.
struct DocumentsPrinter {
    LinePrinter printer;
    std::string shownName;
};
std::optional<DocumentsPrinter> documentsPrinter(const HostOptions& options) {
    if (options.printerPath || options.documentsFileName.empty() || standardOutputIsFound()) {
        return std::nullopt;
    }
    const std::filesystem::path path = documentsFolder() / options.documentsFileName;
    WriteResultOf<LinePrinter> printer = LinePrinter::appendingTo(path.string());
    if (!printer) {
        return std::nullopt;
    }
    return DocumentsPrinter{std::move(printer.value()), homeShortened(path)};
}

}  // namespace

int runInWindow(const ProgramInfo& info, const HostOptions& options,
                const std::function<void(Console&)>& program) {
    WriteResultOf<LinePrinter> printer = openPrinter(options);
    if (!printer) {
        return exitAfterFailure(commandName(info), printer.failure());
    }
    if (std::optional<DocumentsPrinter> documents = documentsPrinter(options)) {
        // A run that printed nothing leaves no empty file among the user's documents.
        const int code =
            runProgram(info, options, documents->printer, documents->shownName, program);
        documents->printer.removeFileIfUnused();
        return code;
    }
    const int code = runProgram(info, options, printer.value(), {}, program);
    if (code != 0) {
        printer.value().removeFileIfUnused();
    }
    return code;
}

int programMain(int argc, char** argv, const ProgramInfo& info,
                const std::function<void(Console&)>& program) {
    openClosedStandardDescriptors();
    setProcessSignalDispositions();
    const CommandLine commandLine = parseCommandLine(commandArguments(argc, argv), info);
    if (const std::optional<int> answered = answerCommandLine(commandLine, info)) {
        return *answered;
    }
    return runInWindow(info, commandLine.options, program);
}

}  // namespace hosts
