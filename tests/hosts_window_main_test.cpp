// SPDX-License-Identifier: MIT
// How runInWindow ends a program in a real window on a private X display: what it reports on
// standard error and the exit code it gives.  Each run is a child process (a death test), so
// that the window system's libraries, which keep memory to the end, stay out of the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "console/console.hpp"
#include "hosts/window/window_run.hpp"
#include "testkit/real_program.hpp"
#include "testkit/scratch_dir.hpp"

namespace {

using console::Console;

constexpr hosts::ProgramInfo probe{"Probe", "1.0.0", "A program that ends at once.", "None."};

class RunInWindow : public testing::Test {
  protected:
    void SetUp() override {
        testkit::StartedDisplay started = testkit::startVirtualDisplay();
        if (!started.display) {
            GTEST_SKIP() << started.whyNot;
        }
        display_ = std::move(started.display);
        testkit::openWindowsOn(*display_);
    }

    // Runs the program in its window and ends the process with runInWindow's exit code,
    // without the exit handlers of the child's copy of the test.
    [[noreturn]] void runAndExit(const std::function<void(Console&)>& program) {
        std::_Exit(hosts::runInWindow(probe, options, program));
    }

    hosts::HostOptions options;
    testkit::ScratchDir dir;

  private:
    std::unique_ptr<testkit::VirtualDisplay> display_;
};

TEST_F(RunInWindow, AnExceptionThatIsNoConsoleErrorIsReportedWithExitCodeOne) {
    EXPECT_EXIT(runAndExit([](Console&) { throw std::runtime_error("the tables are missing"); }),
                testing::ExitedWithCode(1), "^probe: the tables are missing\n$");
}

// The report names the program and the cause, and a printer file that the run made and never
// printed to is gone; the process's file is the test's own, so its end is looked at here.
TEST_F(RunInWindow, AConsoleErrorIsReportedWithItsCauseAndAnUnusedPrinterFileRemoved) {
    options.printerPath = (dir / "printer.txt").string();
    EXPECT_EXIT(runAndExit([](Console& c) { c.fail("Device fault", "No space left on device"); }),
                testing::ExitedWithCode(1), "^probe: Device fault: No space left on device\n$");
    EXPECT_FALSE(std::filesystem::exists(dir / "printer.txt"));
}

TEST_F(RunInWindow, APrinterFileWithLinesStaysAfterAnError) {
    options.printerPath = (dir / "printer.txt").string();
    EXPECT_EXIT(runAndExit([](Console& c) {
                    c.printerLine("1 = I");
                    c.fail("*Break*");
                }),
                testing::ExitedWithCode(1), "^probe: \\*Break\\*\n$");
    std::ifstream printed(dir / "printer.txt");
    std::string line;
    EXPECT_TRUE(std::getline(printed, line));
    EXPECT_EQ(line, "1 = I");
}

}  // namespace
