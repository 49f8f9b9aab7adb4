// SPDX-License-Identifier: MIT
// The real programs' command-line modes as filters: Quillmark converts each line of standard
// input as it comes, and both stop after a whole line on SIGINT ("*Break*", exit code 1), on
// SIGTERM (143), SIGHUP (129) and SIGQUIT (131), also while a write waits for a reader or a read
// for input; a second stop ends them at once, an ignored signal stays ignored, a reader that
// went away ends them silently, and they keep only whole lines when the file size limit is
// reached.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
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

// The signal that ended the process, when one did.
std::optional<int> endingSignalOf(const std::optional<int>& status) {
    if (!status || !WIFSIGNALED(*status)) {
        return std::nullopt;
    }
    return WTERMSIG(*status);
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
        return testkit::Process(command(std::move(args), input));
    }
    testkit::Process::Command command(std::vector<std::string> args,
                                      const std::string& input = {}) const {
        return {std::move(args), {}, {"DISPLAY", "WAYLAND_DISPLAY"}, dir.path().string(), input};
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
                              {"Terminate", SIGTERM, 143, ""},
                              {"HangUp", SIGHUP, 129, ""},
                              {"Quit", SIGQUIT, 131, ""}};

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

// A FIFO that the test opens for reading and does not read, so that a program writing into it
// fills it and then waits for room.
class UnreadFifo {
  public:
    explicit UnreadFifo(const std::filesystem::path& path) {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(fd_, 0);
    }
    ~UnreadFifo() { ::close(fd_); }
    UnreadFifo(const UnreadFifo&) = delete;
    UnreadFifo& operator=(const UnreadFifo&) = delete;

    // All that is in it now.
    std::string drain() const {
        std::string text;
        std::string chunk(1 << 16, '\0');
        for (ssize_t got; (got = ::read(fd_, chunk.data(), chunk.size())) > 0;) {
            text.append(chunk.data(), static_cast<std::size_t>(got));
        }
        return text;
    }

  private:
    int fd_ = -1;
};

// The numbers 1 to count, a line each, in a file.
std::string numbersFile(const testkit::ScratchDir& dir, int count) {
    const std::filesystem::path path = dir / "numbers.txt";
    std::ofstream file(path);
    for (int number = 1; number <= count; ++number) {
        file << number << "\n";
    }
    return path.string();
}

// Every entry is a bar line and a numeral line.
bool wholeEntries(const std::string& text) {
    return text.ends_with("\n") && std::count(text.begin(), text.end(), '\n') % 2 == 0;
}

// The printer is a FIFO that nobody reads: the program waits in a write when the signal comes.
TEST_P(FilterStop, WhileAWriteWaitsForItsReader) {
    UnreadFifo fifo(dir / "printer");
    const std::string printer = (dir / "printer").string();
    testkit::Process tidewell =
        start({*tidewell_, "--full-moons", "1000000", "--printer", printer});
    ASSERT_TRUE(tidewell.waitUntilIdle(300ms, 10s)) << tidewell.standardError();
    tidewell.sendSignal(GetParam().signal);
    EXPECT_EQ(exitCodeOf(tidewell.waitForEnd(10s)), GetParam().exitCode)
        << "the stop waited for the reader";
    EXPECT_EQ(tidewell.standardError(), GetParam().message);
    const std::string list = fifo.drain();
    EXPECT_TRUE(list.ends_with("\n"));
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        ASSERT_EQ(tidewell_test::referenceListLine(tidewell_test::dateOfListLine(line)), line);
    }
}

TEST_P(FilterStop, WhileTheFilterWaitsForItsReader) {
    UnreadFifo fifo(dir / "printer");
    testkit::Process quillmark = start({*quillmark_, "--printer", (dir / "printer").string(), "-"},
                                       numbersFile(dir, 100000));
    ASSERT_TRUE(quillmark.waitUntilIdle(300ms, 10s)) << quillmark.standardError();
    quillmark.sendSignal(GetParam().signal);
    EXPECT_EQ(exitCodeOf(quillmark.waitForEnd(10s)), GetParam().exitCode)
        << "the stop waited for the reader";
    EXPECT_EQ(quillmark.standardError(), GetParam().message);
    const std::string text = fifo.drain();
    EXPECT_TRUE(text.starts_with("\n1 = I\n"));
    EXPECT_TRUE(wholeEntries(text))
        << text.substr(text.size() - std::min<std::size_t>(60, text.size()));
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

// Under nohup or `trap '' INT` a signal is ignored from the start: the programs leave it so.
TEST_F(CommandLineStops, AnIgnoredSignalStaysIgnored) {
    InputFifo input(dir / "input");
    testkit::Process::Command filter = command({*quillmark_, "-"}, input.path());
    filter.ignoredSignals = {SIGINT, SIGHUP};
    testkit::Process quillmark(filter);
    input.write("7\n");
    ASSERT_TRUE(holds(quillmark, "7 = VII\n"));
    quillmark.sendSignal(SIGINT);
    quillmark.sendSignal(SIGHUP);
    input.write("8\n");
    EXPECT_TRUE(holds(quillmark, "8 = VIII\n")) << "an ignored signal ended the filter";
    quillmark.sendSignal(SIGTERM);
    EXPECT_EQ(exitCodeOf(quillmark.waitForEnd(10s)), 143);
    EXPECT_EQ(quillmark.standardError(), "");
}

// A stop that is already there when the program begins to wait (here: sent before it started,
// held back until it lets its stop signals through) ends the wait: it does not wait for the
// next line of input or for room in the pipe.
TEST_F(CommandLineStops, AStopThatCameBeforeTheWaitEndsIt) {
    InputFifo input(dir / "input");
    testkit::Process::Command filter = command({*quillmark_, "-"}, input.path());
    filter.pendingSignals = {SIGINT};
    testkit::Process quillmark(filter);
    EXPECT_EQ(exitCodeOf(quillmark.waitForEnd(10s)), 1) << "the filter waited for input";
    EXPECT_EQ(quillmark.standardError(), "*Break*\n");
    EXPECT_EQ(quillmark.standardOutput(), "");

    UnreadFifo fifo(dir / "printer");
    testkit::Process::Command list =
        command({*tidewell_, "--full-moons", "1000000", "--printer", (dir / "printer").string()});
    list.pendingSignals = {SIGTERM};
    testkit::Process tidewell(list);
    EXPECT_EQ(exitCodeOf(tidewell.waitForEnd(10s)), 143);
    EXPECT_LT(fifo.drain().size(), 70'000u);
}

// Two stops: the first is the one kept, and the second ends the program at once, by the first
// one's signal.  SIGINT and SIGHUP come before SIGTERM, being lower.
TEST_F(CommandLineStops, TheFirstStopIsKeptAndASecondEndsTheProgramAtOnce) {
    struct Case {
        std::vector<int> signals;
        int endedBy;
    };
    const Case cases[] = {{{SIGINT, SIGTERM}, SIGINT}, {{SIGHUP, SIGTERM}, SIGHUP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endedBy);
        testkit::Process::Command list = command({*tidewell_, "--full-moons", "1000000"});
        list.pendingSignals = c.signals;
        testkit::Process tidewell(list);
        const std::optional<int> status = tidewell.waitForEnd(10s);
        EXPECT_EQ(endingSignalOf(status), c.endedBy);
        EXPECT_EQ(tidewell.standardError(), "");
    }
}

// `... | head -1`: the reader leaves after its line, and the writer ends without a word, as a
// pipeline expects of it: status 141, as if SIGPIPE had ended it.
TEST_F(CommandLineStops, AReaderThatLeftEndsTheProgramSilently) {
    const std::vector<std::string> writers = {
        "\"$0\" --full-moons 1000000",
        "yes 1994 | \"$1\" -",
        "\"$0\" --date 1992-12-09 --scale 8 --png -",
    };
    for (const std::string& writer : writers) {
        SCOPED_TRACE(writer);
        testkit::Process shell =
            start({"/bin/sh", "-c", "{ " + writer + "; echo $? > status; } | head -c 1 > /dev/null",
                   *tidewell_, *quillmark_});
        EXPECT_EQ(exitCodeOf(shell.waitForEnd(20s)), 0);
        EXPECT_EQ(shell.standardError(), "");
        EXPECT_EQ(testkit::fileText(dir / "status"), "141\n");
    }
}

}  // namespace
