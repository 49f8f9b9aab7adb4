// SPDX-License-Identifier: MIT
#include "testkit/built_program.hpp"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "testkit/real_program.hpp"
#include "testkit/test_names.hpp"

namespace testkit {

namespace {

// Runs a built program to its end inside a gtest fixture and returns its exit code and output,
// next to helpers that read files, measure help texts and show manual pages. The run methods turn
// their arguments into a Process::Command with its own environment, input or limit, and all of
// them end in runToEnd, which starts the process and waits for it. SetUp has to find the binary
// first, as each run needs its path.
constexpr std::chrono::seconds runTime{30};

}  // namespace

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string sourceFile(const std::string& relative) {
    return fileText(std::filesystem::path(SOURCE_DIR) / relative);
}

std::size_t terminalColumns(std::string_view line) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        // U+0300 to U+036F are CC 80 to CD AF in UTF-8.
        const bool combining = (byte == 0xCC || (byte == 0xCD && i + 1 < line.size() &&
                                                 static_cast<unsigned char>(line[i + 1]) <= 0xAF));
        // Counts a character at its first byte, as the bytes after it have the form 10xxxxxx. So
        // an "e" with a combining acute (65 CC 81) takes one column: 65 counts, CC is combining
        // and 81 is a following byte.
        if ((byte & 0xC0) != 0x80 && !combining) {
            ++columns;
        }
    }
    return columns;
}

HelpLayout helpLayout(const std::string& help) {
    constexpr std::size_t terminalWidth = 80;
    HelpLayout layout;
    std::istringstream lines(help);
    bool inExamples = false;
    for (std::string line; std::getline(lines, line);) {
        if (terminalColumns(line) > terminalWidth) {
            layout.tooWide.push_back(line);
        }
        const bool heading = line == "Examples:";
        // The examples last from the heading to the first empty line.
        inExamples = heading || (inExamples && !line.empty());
        // Starting at 2 passes over the indent. In "  tool -x  does it" the gap is at 9 and the
        // description starts at 11. A continuation line of 11 blanks and text gives 11 too, so it
        // adds no new column.
        const std::size_t gap = line.find("  ", 2);
        if (inExamples && !heading && gap != std::string::npos) {
            layout.descriptionColumns.insert(line.find_first_not_of(' ', gap));
        }
    }
    return layout;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

ShownManualPage manualPageInCLocale(const std::string& relative) {
    const std::optional<std::string> man = findOnPath("man");
    if (!man) {
        ADD_FAILURE() << "no man (Debian's man-db) on the PATH";
        return {};
    }
    const std::string page = (std::filesystem::path(SOURCE_DIR) / relative).string();
    Process process({{*man, "--warnings", "-l", page},
                     {"LANG=", "LC_ALL=", "MANWIDTH=80", "MANPAGER=cat", "PAGER=cat"},
                     {"LANGUAGE", "LC_CTYPE", "LC_MESSAGES"}});
    const std::optional<int> status = process.waitForEnd(runTime);
    // The status is the raw one of waitpid, so WEXITSTATUS has a meaning only after WIFEXITED. A
    // failure here does not stop the function: what man wrote is still returned.
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << relative;
    ShownManualPage shown{process.standardOutput(), process.standardError(), {}};
    std::copy_if(shown.text.begin(), shown.text.end(), std::back_inserter(shown.beyondAscii),
                 [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return shown;
}

std::string refusalCaseName(const testing::TestParamInfo<RefusalCase>& info) {
    return wordsName(info.param.args);
}

void BuiltProgramTest::SetUp() {
    const std::optional<std::string> binary = builtProgram(name_);
    if (!binary) {
        // The skip leaves SetUp at once, and gtest then leaves out the test body, so no run starts
        // without a path in binary_.
        GTEST_SKIP() << "no " << name_ << " binary in TIDEWELL_BINARY_DIR";
    }
    binary_ = *binary;
}

ProgramResult BuiltProgramTest::run(std::vector<std::string> args, const std::string& input) {
    args.insert(args.begin(), binary_);
    const std::filesystem::path inputPath = inputDir_ / "standard-input.txt";
    // The temporary stream is closed at the end of this statement, so the input is written before
    // the process opens the file. The file lies outside dir, which expectRefused wants to find
    // empty.
    std::ofstream(inputPath, std::ios::binary) << input;
    return runToEnd(Process::Command{
        args, {}, {"DISPLAY", "WAYLAND_DISPLAY"}, dir.path().string(), inputPath.string()});
}

ProgramResult BuiltProgramTest::runWithEnvironment(std::vector<std::string> env,
                                                   std::vector<std::string> args) {
    args.insert(args.begin(), binary_);
    return runToEnd(Process::Command{
        args, std::move(env), {"DISPLAY", "WAYLAND_DISPLAY"}, dir.path().string()});
}

ProgramResult BuiltProgramTest::runInZone(const std::string& zone, std::vector<std::string> args) {
    return runWithEnvironment({"TZ=" + zone}, std::move(args));
}

ProgramResult BuiltProgramTest::runWithFileSizeLimit(std::vector<std::string> args,
                                                     long long limitBytes) {
    args.insert(args.begin(), binary_);
    Process::Command command{args, {}, {"DISPLAY", "WAYLAND_DISPLAY"}, dir.path().string()};
    // The child sets this as its soft RLIMIT_FSIZE. A write beyond it raises SIGXFSZ, and a
    // program ended by that signal gives exitCode -1.
    command.fileSizeLimitBytes = limitBytes;
    return runToEnd(command);
}

ProgramResult BuiltProgramTest::runOnDisplay(std::vector<std::string> args,
                                             const std::string& display) {
    args.insert(args.begin(), binary_);
    // The window system's libraries keep memory that SDL gives them to the end, as in a window.
    return runToEnd(Process::Command{args,
                                     {"DISPLAY=" + display, "ASAN_OPTIONS=detect_leaks=0"},
                                     {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"},
                                     dir.path().string()});
}

ProgramResult BuiltProgramTest::runWithClosedDescriptor(int fd, std::vector<std::string> args) {
    // The shell takes binary_ as $0 and the arguments as "$@", so none of them is parsed again.
    // For fd 1 the script ends in ` 1>&-`; without the blank the digit would join the last
    // argument. Because of exec, the exit code is the program's own.
    args.insert(args.begin(),
                {"/bin/sh", "-c", "exec \"$0\" \"$@\" " + std::to_string(fd) + ">&-", binary_});
    return runToEnd(
        Process::Command{args, {}, {"DISPLAY", "WAYLAND_DISPLAY"}, dir.path().string()});
}

ProgramResult BuiltProgramTest::runToEnd(Process::Command command) {
    const bool namesConfig = std::any_of(command.env.begin(), command.env.end(), [](const auto& s) {
        return s.starts_with("XDG_CONFIG_HOME=");
    });
    // A second XDG_CONFIG_HOME would leave it open which of the two the program reads, so the
    // default is added only when the test names none.
    if (!namesConfig) {
        command.env.push_back("XDG_CONFIG_HOME=" + configDir_.path().string());
    }
    Process process(command);
    ProgramResult result;
    const std::optional<int> status = process.waitForEnd(runTime);
    result.ended = status.has_value();
    EXPECT_TRUE(result.ended) << name_ << " did not end";
    // A program that a signal ended, or that still runs at the limit, has no exit code and keeps
    // -1.
    result.exitCode = status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    result.out = process.standardOutput();
    result.err = process.standardError();
    return result;
}

void BuiltProgramTest::expectRefused(const RefusalCase& refusal) {
    const ProgramResult result = run(refusal.args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, name_ + ": " + refusal.message + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(dir.fileNames().empty());
}

}  // namespace testkit
