#include "testkit/built_program.hpp"

#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>

#include "testkit/real_program.hpp"

namespace testkit {

namespace {

constexpr std::chrono::seconds runTime{30};

}  // namespace

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BuiltProgramTest::SetUp() {
    const std::optional<std::string> binary = builtProgram(name_);
    if (!binary) {
        GTEST_SKIP() << "no " << name_ << " binary in TIDEWELL_BINARY_DIR";
    }
    binary_ = *binary;
}

ProgramResult BuiltProgramTest::run(std::vector<std::string> args, const std::string& input) {
    args.insert(args.begin(), binary_);
    const std::filesystem::path inputPath = inputDir_ / "standard-input.txt";
    std::ofstream(inputPath, std::ios::binary) << input;
    Process process(Process::Command{
        args, {}, {"DISPLAY", "WAYLAND_DISPLAY"}, dir.path().string(), inputPath.string()});
    ProgramResult result;
    const std::optional<int> status = process.waitForEnd(runTime);
    result.ended = status.has_value();
    EXPECT_TRUE(result.ended) << name_ << " did not end";
    result.exitCode = status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    result.out = process.standardOutput();
    result.err = process.standardError();
    return result;
}

}  // namespace testkit
