#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "testkit/scratch_dir.hpp"

namespace testkit {

// How a program run to its end went.
struct ProcessResult {
    bool ended = false;  // false: still running at the limit, and killed
    int exitCode = -1;   // -1 when it did not end with an exit code
    std::string out;
    std::string err;
};

// Runs a program (args[0] is its path) in a folder, with `input` on its standard input and
// neither DISPLAY nor WAYLAND_DISPLAY set, so that it finds no window system; waits at most
// `limit` for it to end.
ProcessResult runProcess(const std::vector<std::string>& args, const std::string& input,
                         const std::filesystem::path& folder,
                         std::chrono::milliseconds limit = std::chrono::seconds(30));

// The path of a program that the build made, from TIDEWELL_BINARY_DIR; nullopt when there is
// none.
std::optional<std::string> builtProgram(const std::string& name);

// The whole text of a file; empty when it cannot be read.
std::string fileText(const std::filesystem::path& path);

// A test of a program the build made, run in a scratch folder of the test's own; skipped when
// there is no such program.
class BuiltProgramTest : public testing::Test {
  protected:
    explicit BuiltProgramTest(std::string name) : name_(std::move(name)) {}
    void SetUp() override;

    // Runs the program with the arguments in the scratch folder and expects it to end.
    ProcessResult run(std::vector<std::string> args, const std::string& input = "");

    ScratchDir dir;

  private:
    std::string name_;
    std::string binary_;
};

}  // namespace testkit
