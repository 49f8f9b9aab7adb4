// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "testkit/real_program.hpp"
#include "testkit/scratch_dir.hpp"

namespace testkit {

// How a run of a program to its end went.
struct ProgramResult {
    bool ended = false;  // false: still running at the limit, and ended by the test
    int exitCode = -1;   // -1 when it did not end with an exit code
    std::string out;
    std::string err;
};

// The whole text of a file; empty when it cannot be read.
std::string fileText(const std::filesystem::path& path);
// The whole text of a file of the source tree, by its path from the top.
std::string sourceFile(const std::string& relative);
// The columns a line of UTF-8 text takes on a terminal: one for each character, none for a
// combining mark (U+0300 to U+036F).
std::size_t terminalColumns(std::string_view line);
// How a --help text lies on a terminal: its lines wider than 80 columns, and the columns in
// which the examples' descriptions start (a command, two blanks or more, what it does).
struct HelpLayout {
    std::vector<std::string> tooWide;
    std::set<std::size_t> descriptionColumns;
};
HelpLayout helpLayout(const std::string& help);
// The lines, each with its line end, as a program writes them.
std::string joinedLines(const std::vector<std::string>& lines);

// A manual page of the source tree as man shows it in the C locale on 80 columns, and what man
// and the formatter warn of on standard error.  Fails the test when there is no man.
struct ShownManualPage {
    std::string text;
    std::string warnings;
    std::string beyondAscii;  // the characters of the text that are no ASCII, in their order
};
ShownManualPage manualPageInCLocale(const std::string& relative);

// A command line that the program refuses, and the message it refuses it with.
struct RefusalCase {
    std::vector<std::string> args;
    std::string message;
};
// A test name made of the arguments of the case.
std::string refusalCaseName(const testing::TestParamInfo<RefusalCase>& info);

// A test of a program this build made, run to its end in a scratch folder of the test's own,
// with neither DISPLAY nor WAYLAND_DISPLAY set, so that it finds no window system.  Skipped
// when there is no such program.
class BuiltProgramTest : public testing::Test {
  protected:
    explicit BuiltProgramTest(std::string name) : name_(std::move(name)) {}
    void SetUp() override;

    // Runs the program with the arguments and `input` on its standard input.
    ProgramResult run(std::vector<std::string> args, const std::string& input = "");
    // Runs it with the NAME=value settings added to its environment.
    ProgramResult runWithEnvironment(std::vector<std::string> env, std::vector<std::string> args);
    // Runs it with the time zone of TZ, as a user who set `TZ=zone` would.
    ProgramResult runInZone(const std::string& zone, std::vector<std::string> args);
    // Runs it so that no file it writes may grow beyond the limit, as `ulimit -f` does.
    ProgramResult runWithFileSizeLimit(std::vector<std::string> args, long long limitBytes);
    // Runs it with DISPLAY set to a display that may not be there, and no Wayland to try.
    ProgramResult runOnDisplay(std::vector<std::string> args, const std::string& display);
    // Runs it with one of its standard descriptors closed, as a shell's `N>&-` does.
    ProgramResult runWithClosedDescriptor(int fd, std::vector<std::string> args);
    // Runs the program and expects it to refuse the command line: exit code 2, the message
    // after the program's name as the only line on standard error, nothing on standard output
    // and no file written.
    void expectRefused(const RefusalCase& refusal);

    ScratchDir dir;

  private:
    ProgramResult runToEnd(Process::Command command);

    std::string name_;
    std::string binary_;
    ScratchDir inputDir_{"input"};
    // The settings folder of every run (XDG_CONFIG_HOME) unless the test names another, so that
    // what the user saved never reaches a test.
    ScratchDir configDir_{"config"};
};

}  // namespace testkit
