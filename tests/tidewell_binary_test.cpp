// SPDX-License-Identifier: MIT
// The real Tidewell program in a window on a private virtual X display, driven by synthetic key
// presses and by signals: what only the whole program can show, its printer file, its signals
// and its window.  What the units behind them do is tested without a window.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/real_program.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using namespace std::chrono_literals;
using testkit::ProgramWindow;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TidewellWindow : public testing::Test {
  protected:
    void SetUp() override {
        const std::optional<std::string> program = testkit::builtProgram("tidewell");
        if (!program) {
            GTEST_SKIP() << "no tidewell program in TIDEWELL_BINARY_DIR";
        }
        const std::optional<std::string> xvfb = testkit::findOnPath("Xvfb");
        const std::optional<std::string> xdotool = testkit::findOnPath("xdotool");
        if (!xvfb || !xdotool) {
            GTEST_SKIP() << "Xvfb and xdotool are needed to drive the real window";
        }
        program_ = *program;
        xdotool_ = *xdotool;
        display_ = std::make_unique<testkit::VirtualDisplay>(*xvfb);
        if (display_->name().empty()) {
            GTEST_SKIP() << "the virtual X display did not start";
        }
        scratch_ = std::filesystem::temp_directory_path() /
                   ("tidewell_binary_" + std::to_string(::getpid()) + "_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(scratch_);
    }

    void TearDown() override {
        window_.reset();
        if (!scratch_.empty()) {
            std::filesystem::remove_all(scratch_);
        }
    }

    // Starts Tidewell and waits until its window, of that title, has the keyboard.
    ProgramWindow& start(const std::vector<std::string>& options = {},
                         const std::string& title = "Tidewell") {
        window_ = std::make_unique<ProgramWindow>(*display_, xdotool_, program_, title, options);
        return *window_;
    }

    // The exit code once Tidewell has ended; -1 when it goes on or was killed by a signal.
    int exitCode() {
        const std::optional<int> status = window_->process().waitForEnd(20s);
        return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }

    std::string standardError() { return window_->process().standardError(); }

    std::string program_;
    std::string xdotool_;
    std::unique_ptr<testkit::VirtualDisplay> display_;
    std::filesystem::path scratch_;
    std::unique_ptr<ProgramWindow> window_;
};

// The list of full moons after 1 March 1990 goes, whole line after whole line, onto what the
// printer file held, and standard output stays free.
TEST_F(TidewellWindow, PrinterFileGetsTheListAppended) {
    const std::filesystem::path printerFile = scratch_ / "list.txt";
    std::ofstream(printerFile) << "an earlier line\n";
    ProgramWindow& window = start({"--printer", printerFile.string()});
    ASSERT_TRUE(window.isReady()) << standardError();
    window.type("1990\n3\n1\np3\n");
    const std::string expected =
        "an earlier line\n"
        "Full Moon -  11  March  1990 \n"
        "Full Moon -  9  April  1990 \n"
        "Full Moon -  9  May  1990 \n";
    EXPECT_TRUE(testkit::waitUntil([&] { return fileText(printerFile) == expected; }, 20s))
        << fileText(printerFile);
    window.type("q");
    EXPECT_EQ(exitCode(), 0) << standardError();
    EXPECT_EQ(window.process().standardOutput(), "");
}

// At the true Moon's edge, P prints the full moons inside its years and then where the model
// ends; F there moves nowhere, so a second P says the same.
TEST_F(TidewellWindow, PAtTheTrueMoonsEdgeSaysWhereTheModelEnds) {
    const std::filesystem::path printerFile = scratch_ / "list.txt";
    const tidewell_test::ZoneForTest zone("UTC");
    ProgramWindow& window =
        start({"--true-moon", "--date", "3000-10-01", "--printer", printerFile.string()},
              "Tidewell - the true Moon - no place: L on the sky page sets one");
    ASSERT_TRUE(window.isReady()) << standardError();
    window.type("p5\nfp1\n");
    const std::string expected =
        "Full Moon -  5  October  3000  at 15:40 UTC  penumbral eclipse\n"
        "Full Moon -  4  November  3000  at 04:44 UTC  penumbral eclipse\n"
        "Full Moon -  3  December  3000  at 16:47 UTC\n"
        "The true Moon ends with the year 3000\n"
        "The true Moon ends with the year 3000\n";
    EXPECT_TRUE(testkit::waitUntil([&] { return fileText(printerFile) == expected; }, 20s))
        << fileText(printerFile);
    window.type("q");
    EXPECT_EQ(exitCode(), 0) << standardError();
}

// The window's title says that the true Moon is shown, and from where.
TEST_F(TidewellWindow, TrueMoonSaysSoInTheTitle) {
    // The title is found by a pattern, where brackets are escaped.
    ProgramWindow& window = start({"--true-moon", "--place", "33.87S,151.21E"},
                                  "Tidewell - the true Moon - 33.87S, 151.21E \\(--place\\)");
    ASSERT_TRUE(window.isReady()) << standardError();
    window.type("q\n");
    EXPECT_EQ(exitCode(), 0) << standardError();
}

// A printer that cannot take the list: the screen says "Device fault", and standard error says
// which program and why.
TEST_F(TidewellWindow, APrinterFaultIsReportedWithItsCause) {
    ProgramWindow& window = start({"--printer", "/dev/full"});
    ASSERT_TRUE(window.isReady()) << standardError();
    window.type("1990\n3\n1\np3\n");
    EXPECT_EQ(exitCode(), 1);
    EXPECT_EQ(standardError(), "tidewell: Device fault: No space left on device\n");
}

// The window's printer is a pipe whose reader went away: unlike the command-line modes, which
// end silently then, the window shows "Device fault" and says why.
TEST_F(TidewellWindow, APrinterPipeWithoutItsReaderIsADeviceFault) {
    const std::filesystem::path fifo = scratch_ / "printer";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Open first without waiting, so that the program's open finds a reader.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ProgramWindow& window = start({"--printer", fifo.string()});
    ::close(reader);
    ASSERT_TRUE(window.isReady()) << standardError();
    window.type("1990\n3\n1\np3\n");
    EXPECT_EQ(exitCode(), 1);
    EXPECT_EQ(standardError(), "tidewell: Device fault: Broken pipe\n");
}

struct RunBreak {
    std::string name;
    std::function<void(ProgramWindow&)> press;
};

void PrintTo(const RunBreak& runBreak, std::ostream* out) {
    *out << runBreak.name;
}

class TidewellRunBreak : public TidewellWindow, public testing::WithParamInterface<RunBreak> {};

// A long printing run ends at the break, after a whole line, and standard error has "*Break*"
// while the window still shows it, not only once the program has ended.
TEST_P(TidewellRunBreak, EndsTheRunAfterAWholeLine) {
    const std::filesystem::path printerFile = scratch_ / "list.txt";
    ProgramWindow& window = start({"--printer", printerFile.string()});
    ASSERT_TRUE(window.isReady()) << standardError();
    window.type("1990\n3\n1\np30000\n");
    auto linesPrinted = [&] {
        const std::string list = fileText(printerFile);
        return std::count(list.begin(), list.end(), '\n');
    };
    ASSERT_TRUE(testkit::waitUntil([&] { return linesPrinted() >= 20; }, 20s));
    GetParam().press(window);
    bool reportedWhileRunning = false;
    EXPECT_TRUE(testkit::waitUntil(
        [&] {
            if (standardError().find("*Break*") == std::string::npos) {
                return false;
            }
            reportedWhileRunning = !window.process().hasEnded();
            return true;
        },
        5s));
    EXPECT_TRUE(reportedWhileRunning);
    EXPECT_EQ(exitCode(), 1);
    EXPECT_EQ(standardError(), "tidewell: *Break*\n");
    const std::string list = fileText(printerFile);
    EXPECT_LT(linesPrinted(), 30000);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, TidewellRunBreak,
    testing::Values(RunBreak{"CtrlCInTheWindow",
                             [](ProgramWindow& window) { window.press("ctrl+c"); }},
                    RunBreak{"InterruptFromTheTerminal",
                             [](ProgramWindow& window) { window.process().sendSignal(SIGINT); }}),
    [](const testing::TestParamInfo<RunBreak>& info) { return info.param.name; });

struct WaitingPoint {
    std::string name;
    std::string keys;  // that bring Tidewell there
};

void PrintTo(const WaitingPoint& point, std::ostream* out) {
    *out << point.name;
}

class TidewellInterrupt : public TidewellWindow,
                          public testing::WithParamInterface<WaitingPoint> {};

// Ctrl+C in the terminal that started the program ends it as Ctrl+C in the window does,
// wherever it waits: also where it waits for a key without any limit of time.
TEST_P(TidewellInterrupt, EndsWithBreak) {
    ProgramWindow& window = start();
    ASSERT_TRUE(window.isReady()) << standardError();
    window.type(GetParam().keys);
    window.process().sendSignal(SIGINT);
    EXPECT_EQ(exitCode(), 1);
    EXPECT_NE(standardError().find("*Break*\n"), std::string::npos) << standardError();
}

INSTANTIATE_TEST_SUITE_P(Waits, TidewellInterrupt,
                         testing::Values(WaitingPoint{"AtTheYearPrompt", ""},
                                         WaitingPoint{"InTheKeyLoop", "1992\n12\n9\n"},
                                         WaitingPoint{"OnAnInformationPage", "1992\n12\n9\ni"}),
                         [](const testing::TestParamInfo<WaitingPoint>& info) {
                             return info.param.name;
                         });

struct QuietEnd {
    std::string name;
    std::function<void(ProgramWindow&)> end;
};

void PrintTo(const QuietEnd& quietEnd, std::ostream* out) {
    *out << quietEnd.name;
}

class TidewellQuietEnd : public TidewellWindow, public testing::WithParamInterface<QuietEnd> {};

TEST_P(TidewellQuietEnd, EndsWithExitCodeZero) {
    ProgramWindow& window = start();
    ASSERT_TRUE(window.isReady()) << standardError();
    GetParam().end(window);
    EXPECT_EQ(exitCode(), 0) << standardError();
    EXPECT_EQ(standardError().find("*Break*"), std::string::npos) << standardError();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TidewellQuietEnd,
    testing::Values(QuietEnd{"TerminateSignal",
                             [](ProgramWindow& window) { window.process().sendSignal(SIGTERM); }},
                    QuietEnd{"WindowClosed", [](ProgramWindow& window) { window.close(); }}),
    [](const testing::TestParamInfo<QuietEnd>& info) { return info.param.name; });

}  // namespace
