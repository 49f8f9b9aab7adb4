// The real programs' command-line modes as filters: Quillmark converts each line of standard
// input as it comes, and both stop after a whole line on SIGINT ("*Break*", exit code 1) and on
// SIGTERM (exit code 143), and keep only whole lines when the file size limit is reached.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/built_program.hpp"
#include "testkit/real_program.hpp"
#include "testkit/scratch_dir.hpp"
#include "tidewell_dates.hpp"

namespace {

using namespace std::chrono_literals;

std::optional<int> exitCodeOf(const std::optional<int>& status) {
    if (!status || !WIFEXITED(*status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(*status);
}

// A FIFO in the scratch folder, held open for writing, that a program reads as its standard
// input: the test writes lines to it when it likes.
class InputFifo {
  public:
    explicit InputFifo(const std::filesystem::path& path) : path_(path) {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        // Open for reading too, so that opening does not wait for the program.
        fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        EXPECT_GE(fd_, 0);
    }
    ~InputFifo() { close(); }
    InputFifo(const InputFifo&) = delete;
    InputFifo& operator=(const InputFifo&) = delete;

    void write(const std::string& text) const {
        EXPECT_EQ(::write(fd_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    std::string path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
};

class CommandLineStops : public testing::Test {
  protected:
    void SetUp() override {
        tidewell_ = testkit::builtProgram("tidewell");
        quillmark_ = testkit::builtProgram("quillmark");
        if (!tidewell_ || !quillmark_) {
            GTEST_SKIP() << "no programs in TIDEWELL_BINARY_DIR";
        }
    }

    testkit::Process start(std::vector<std::string> args, const std::string& input = {}) {
        return testkit::Process(
            {std::move(args), {}, {"DISPLAY", "WAYLAND_DISPLAY"}, dir.path().string(), input});
    }

    testkit::ScratchDir dir;
    std::optional<std::string> tidewell_;
    std::optional<std::string> quillmark_;
};

bool holds(testkit::Process& process, const std::string& text) {
    return testkit::waitUntil(
        [&] { return process.standardOutput().find(text) != std::string::npos; }, 10s);
}

TEST_F(CommandLineStops, TheFilterConvertsEachLineAsItComes) {
    InputFifo input(dir / "input");
    testkit::Process quillmark = start({*quillmark_, "-"}, input.path());
    input.write("5\n");
    EXPECT_TRUE(holds(quillmark, "\n5 = V\n")) << "5 is not converted before more input comes";
    input.write("MMXXVI\r\n1994\r\n");
    EXPECT_TRUE(holds(quillmark, "MMXXVI = 2026\n\n1994 = MCMXCIV\n"))
        << quillmark.standardOutput();
    input.close();
    EXPECT_EQ(exitCodeOf(quillmark.waitForEnd(10s)), 0) << quillmark.standardError();
    EXPECT_EQ(quillmark.standardError(), "");
}

struct StopCase {
    std::string name;
    int signal;
    int exitCode;
    std::string message;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

const StopCase stopCases[] = {{"Interrupt", SIGINT, 1, "*Break*\n"},
                              {"Terminate", SIGTERM, 143, ""}};

class FilterStop : public CommandLineStops, public testing::WithParamInterface<StopCase> {};

TEST_P(FilterStop, WhileTheFilterWaitsForInput) {
    InputFifo input(dir / "input");
    testkit::Process quillmark = start({*quillmark_, "-"}, input.path());
    input.write("48000\n");
    ASSERT_TRUE(holds(quillmark, "48000 = XLVMMM\n"));
    quillmark.sendSignal(GetParam().signal);
    EXPECT_EQ(exitCodeOf(quillmark.waitForEnd(10s)), GetParam().exitCode);
    EXPECT_EQ(quillmark.standardError(), GetParam().message);
    EXPECT_EQ(quillmark.standardOutput(), "        ___\n48000 = XLVMMM\n");
}

// The list goes into a FIFO that the test reads slowly, so the signal comes while the program
// is still writing.
TEST_P(FilterStop, InTheMiddleOfALongFullMoonList) {
    const std::filesystem::path printer = dir / "printer";
    ASSERT_EQ(::mkfifo(printer.c_str(), 0600), 0);
    testkit::Process tidewell =
        start({*tidewell_, "--full-moons", "1000000", "--printer", printer.string()});
    const int list = ::open(printer.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(list, 0);
    std::string text;
    std::string chunk(1 << 16, '\0');
    ssize_t got = ::read(list, chunk.data(), 4096);
    ASSERT_GT(got, 0);
    tidewell.sendSignal(GetParam().signal);
    do {
        text.append(chunk.data(), static_cast<std::size_t>(got));
    } while ((got = ::read(list, chunk.data(), chunk.size())) > 0);
    ::close(list);
    EXPECT_EQ(exitCodeOf(tidewell.waitForEnd(10s)), GetParam().exitCode);
    EXPECT_EQ(tidewell.standardError(), GetParam().message);
    EXPECT_LT(text.size(), 30'000'000u) << "the list did not stop";
    EXPECT_TRUE(text.ends_with("\n"));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        ASSERT_EQ(tidewell_test::referenceListLine(tidewell_test::dateOfListLine(line)), line);
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, FilterStop, testing::ValuesIn(stopCases),
                         [](const testing::TestParamInfo<StopCase>& info) {
                             return info.param.name;
                         });

// Written in blocks to a redirected standard output, a list at the file size limit still keeps
// its whole lines (the --printer file is held to it in programs_files_and_limits_test).
TEST_F(CommandLineStops, AListInBlocksAtTheFileSizeLimitKeepsWholeLines) {
    testkit::Process shell = start(
        {"/bin/sh", "-c", "ulimit -f 8; exec \"$0\" --full-moons 100000 > moons.txt", *tidewell_});
    EXPECT_EQ(exitCodeOf(shell.waitForEnd(20s)), 1);
    EXPECT_EQ(shell.standardError(), "tidewell: Device fault: File too large\n");
    const std::string text = testkit::fileText(dir / "moons.txt");
    EXPECT_GT(text.size(), 4000u);
    EXPECT_LE(text.size(), 8u * 1024);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        ASSERT_EQ(tidewell_test::referenceListLine(tidewell_test::dateOfListLine(line)), line);
    }
    EXPECT_TRUE(text.ends_with(" \n"));
}

}  // namespace
