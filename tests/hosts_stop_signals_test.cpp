// SPDX-License-Identifier: MIT
// The stop signals' module inside one process: what each stop ends with, a wait that wakes for
// a stop and stays awake, a signal ignored from the start left so, and the dispositions put
// back.  What the programs make of it is tested through them (programs_command_line_stops_test).

#include "hosts/signals/stop_signals.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string>

namespace {

using hosts::StopSignal;

TEST(StopSignals, EachStopEndsAsAShellExpects) {
    const struct {
        StopSignal stop;
        int exitCode;
        std::string message;
    } cases[] = {{StopSignal::interrupt, 1, "*Break*"},
                 {StopSignal::terminate, 143, ""},
                 {StopSignal::hangUp, 129, ""},
                 {StopSignal::quit, 131, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(hosts::exitCodeAfterStop(c.stop), c.exitCode);
        EXPECT_EQ(hosts::stopMessage(c.stop), c.message);
    }
}

// A pipe that nothing is written to: a wait for it ends only for a stop.
struct SilentPipe {
    SilentPipe() { EXPECT_EQ(::pipe(fds.data()), 0); }
    ~SilentPipe() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    std::array<int, 2> fds{-1, -1};
};

TEST(StopSignals, AStopWakesEveryWaitFromThenOn) {
    const hosts::CaughtStopSignals stops;
    EXPECT_EQ(hosts::stopSignal(), StopSignal::none);
    ::raise(SIGTERM);
    EXPECT_EQ(hosts::stopSignal(), StopSignal::terminate);
    SilentPipe pipe;
    for (int wait = 0; wait < 2; ++wait) {
        EXPECT_EQ(hosts::waitForStopOr(pipe.fds[0], hosts::Direction::reading),
                  hosts::Readiness::stopped);
    }
    // A descriptor that is ready is still no reason to go on.
    EXPECT_EQ(hosts::waitForStopOr(pipe.fds[1], hosts::Direction::writing),
              hosts::Readiness::stopped);
}

TEST(StopSignals, WithoutAStopAReadyDescriptorIsReady) {
    const hosts::CaughtStopSignals stops;
    SilentPipe pipe;
    EXPECT_EQ(hosts::waitForStopOr(pipe.fds[1], hosts::Direction::writing),
              hosts::Readiness::ready);
}

TEST(StopSignals, ASignalIgnoredFromTheStartStaysIgnored) {
    const auto before = std::signal(SIGHUP, SIG_IGN);
    {
        const hosts::CaughtStopSignals stops;
        ::raise(SIGHUP);
        EXPECT_EQ(hosts::stopSignal(), StopSignal::none);
    }
    EXPECT_EQ(std::signal(SIGHUP, before), SIG_IGN);
}

TEST(StopSignals, WhatTheSignalsDidBeforeIsPutBack) {
    { const hosts::CaughtStopSignals stops; }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction now {};
        ASSERT_EQ(::sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
    }
    EXPECT_EQ(hosts::stopSignal(), StopSignal::none);
}

}  // namespace
