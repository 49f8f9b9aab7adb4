// SPDX-License-Identifier: MIT
// The window host takes a signal at once, even while the program sleeps in a wait that nothing
// else would end: SDL's wait goes on through a signal, so only the event that the host pushes
// for it can end that wait.  Driven through the real Tidewell program on a private virtual X
// display.

#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "testkit/real_program.hpp"

namespace {

using namespace std::chrono_literals;
using testkit::Process;
using testkit::ProgramWindow;

// An information page waits for its key without a time limit and draws nothing meanwhile.
constexpr const char* toAnInformationPage = "1992\n12\n9\ni";
// Long enough to tell a program asleep in its wait from one still drawing.
constexpr auto settledAfter = 500ms;
// A signal is taken within milliseconds; this leaves room for a loaded machine.
constexpr auto takenWithin = 2s;

struct SignalCase {
    std::string name;
    int signal = 0;
    // Whether the program has shown that it took the signal.
    std::function<bool(Process&)> taken;
    int exitCode = 0;
};

void PrintTo(const SignalCase& signalCase, std::ostream* out) {
    *out << signalCase.name;
}

class TidewellOnADisplay : public testing::Test {
  protected:
    void SetUp() override {
        const std::optional<std::string> program = testkit::builtProgram("tidewell");
        const std::optional<std::string> xvfb = testkit::findOnPath("Xvfb");
        const std::optional<std::string> xdotool = testkit::findOnPath("xdotool");
        if (!program || !xvfb || !xdotool) {
            GTEST_SKIP() << "needs the tidewell program, Xvfb and xdotool";
        }
        display_ = std::make_unique<testkit::VirtualDisplay>(*xvfb);
        if (display_->name().empty()) {
            GTEST_SKIP() << "the virtual X display did not start";
        }
        window_ = std::make_unique<ProgramWindow>(*display_, *xdotool, *program, "Tidewell",
                                                  std::vector<std::string>{});
    }

    std::unique_ptr<testkit::VirtualDisplay> display_;
    std::unique_ptr<ProgramWindow> window_;
};

class WindowSignals : public TidewellOnADisplay, public testing::WithParamInterface<SignalCase> {};
class WindowSecondInterrupt : public TidewellOnADisplay {};

TEST_P(WindowSignals, EndAWaitWithoutLimitAtOnce) {
    ASSERT_TRUE(window_->isReady()) << window_->process().standardError();
    window_->type(toAnInformationPage);
    Process& program = window_->process();
    ASSERT_TRUE(program.waitUntilIdle(settledAfter, 20s)) << program.standardError();
    program.sendSignal(GetParam().signal);
    ASSERT_TRUE(testkit::waitUntil([&] { return GetParam().taken(program); }, takenWithin))
        << "the signal was not taken within " << takenWithin.count() << " s";
    const std::optional<int> status = program.waitForEnd(20s);
    ASSERT_TRUE(status && WIFEXITED(*status)) << program.standardError();
    EXPECT_EQ(WEXITSTATUS(*status), GetParam().exitCode) << program.standardError();
}

INSTANTIATE_TEST_SUITE_P(
    Signals, WindowSignals,
    testing::Values(
        // Ctrl+C in the terminal: the break key's report goes out at once, and stays on the
        // screen a moment before the program ends.
        SignalCase{"Interrupt", SIGINT,
                   [](Process& program) {
                       return program.standardError().find("*Break*\n") != std::string::npos;
                   },
                   1},
        // The others close the window.
        SignalCase{"Terminate", SIGTERM, [](Process& program) { return program.hasEnded(); }, 0},
        SignalCase{"HangUp", SIGHUP, [](Process& program) { return program.hasEnded(); }, 0},
        SignalCase{"Quit", SIGQUIT, [](Process& program) { return program.hasEnded(); }, 0}),
    [](const testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

// The break report stays on the screen a moment before the program ends; a second Ctrl+C in
// the terminal meanwhile ends it at once, by the signal.
TEST_F(WindowSecondInterrupt, EndsTheProgramAtOnce) {
    ASSERT_TRUE(window_->isReady()) << window_->process().standardError();
    window_->type(toAnInformationPage);
    Process& program = window_->process();
    ASSERT_TRUE(program.waitUntilIdle(settledAfter, 20s)) << program.standardError();
    program.sendSignal(SIGINT);
    ASSERT_TRUE(testkit::waitUntil(
        [&] { return program.standardError().find("*Break*\n") != std::string::npos; },
        takenWithin));
    program.sendSignal(SIGINT);
    const std::optional<int> status = program.waitForEnd(takenWithin);
    ASSERT_TRUE(status.has_value()) << "the second Ctrl+C did not end the program";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) << *status;
}

}  // namespace
