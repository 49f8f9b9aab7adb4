// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/program_run.hpp"
#include "testkit/screen_reader.hpp"

namespace {

using console::Console;
using console::ProgramExit;
using testkit::readRowTrimmed;

// Checks how a program's run ends when the printer fails, a break is pressed or the program calls
// fail, and where the message then appears. Each test sets up the host's printer or keys and the
// cursor, then passes a lambda to run, which gives back a ProgramExit with reason, message and
// cause. The host records printed lines and the presented page, so tests can look at both sides of
// the console. The cursor's position before the run decides the message's row.
class ConsoleFailures : public testing::Test {
  protected:
    void SetUp() override {
        console.selectGraphicsMode();
        console.setColour(14);
    }

    ProgramExit run(const std::function<void(Console&)>& program) {
        return testkit::runProgram(console, program);
    }

    hosts::HeadlessHost host;
    Console console{host};
};

TEST_F(ConsoleFailures, PrinterLinesGoToTheHost) {
    // An empty string still counts as a printed line.
    console.printerLine("");
    console.printerLine("1991 = MCMXCI");
    EXPECT_EQ(host.printedLines(), (std::vector<std::string>{"", "1991 = MCMXCI"}));
}

TEST_F(ConsoleFailures, APrinterFaultEndsTheProgramWithDeviceFault) {
    // The first line goes out and the second one fails.
    host.failPrinterAfter(1);
    console.setPages(1, 0);
    // Leaves the cursor in the middle of row 12, so the message has to move to row 13.
    console.locate(12, 20);
    console.print("Print how many next full Moons ? 3");
    const ProgramExit exit = run([](Console& c) {
        c.printerLine("Full Moon -  15  March  1990 ");
        c.printerLine("Full Moon -  14  April  1990 ");
        // Reached only if the failing printerLine returns instead of leaving the lambda.
        ADD_FAILURE() << "the program went on after the fault";
    });
    EXPECT_EQ(exit.reason, ProgramExit::Reason::error);
    EXPECT_EQ(exit.exitCode, 1);
    EXPECT_EQ(exit.message, "Device fault");
    EXPECT_EQ(exit.cause, "Input/output error");
    EXPECT_EQ(host.printedLines(), (std::vector<std::string>{"Full Moon -  15  March  1990 "}));
    // The message shows on a fresh line of the page being drawn, which is made visible.
    EXPECT_EQ(console.visiblePageIndex(), 1);
    EXPECT_EQ(readRowTrimmed(console.page(1), 13), "Device fault");
    EXPECT_EQ(readRowTrimmed(host.presentedPage(), 13), "Device fault");
}

// A break pressed while lines go out ends the run after the line being printed; the keys typed
// meanwhile are not the break and wait.
TEST_F(ConsoleFailures, ABreakEndsARunOfPrinterLinesAfterAWholeLine) {
    // All keys are queued before the run, so the break waits behind an ordinary key and must still
    // be noticed during the first line.
    host.type("n").pressBreak().type("q");
    const ProgramExit exit = run([](Console& c) {
        for (int line = 0; line < 3; ++line) {
            c.printerLine("Full Moon -  15  March  1990 ");
        }
    });
    EXPECT_EQ(exit.reason, ProgramExit::Reason::error);
    EXPECT_EQ(exit.message, "*Break*");
    EXPECT_EQ(exit.cause, "");
    EXPECT_EQ(host.printedLines().size(), 1u);
}

TEST_F(ConsoleFailures, OtherKeysWaitForTheEndOfTheRun) {
    host.type("nq");
    console.printerLine("one");
    console.printerLine("two");
    EXPECT_EQ(host.printedLines().size(), 2u);
    EXPECT_EQ(console.readKey(), "n");
    EXPECT_EQ(console.readKey(), "q");
}

TEST(FailureReport, NamesTheProgramTheMessageAndAKnownCause) {
    // The cause is added after a second colon; without one, that part is left out along with its
    // colon.
    EXPECT_EQ(console::failureReport("tidewell", "Device fault", "No space left on device"),
              "tidewell: Device fault: No space left on device\n");
    EXPECT_EQ(
        console::failureReport("quillmark", ProgramExit{ProgramExit::Reason::error, 1, "*Break*"}),
        "quillmark: *Break*\n");
}

TEST_F(ConsoleFailures, AMessageAtTheStartOfARowStaysOnThatRow) {
    // In column 1 the row counts as fresh, so the message needs no new line.
    console.locate(7, 1);
    const ProgramExit exit = run([](Console& c) { c.fail("Illegal function call"); });
    EXPECT_EQ(exit.message, "Illegal function call");
    EXPECT_EQ(readRowTrimmed(console.activePage(), 7), "Illegal function call");
    EXPECT_EQ(readRowTrimmed(console.activePage(), 8), "");
}

TEST_F(ConsoleFailures, AMessageAfterColumn80TakesTheNextRow) {
    console.locate(7, 1);
    // Eighty characters fill row 7 exactly. The message must move on one row, not two, and so land
    // on row 8.
    console.print(std::string(80, '.'));
    run([](Console& c) { c.fail("Device fault"); });
    EXPECT_EQ(readRowTrimmed(console.activePage(), 8), "Device fault");
}

TEST_F(ConsoleFailures, AMessageOnTheLastRowScrollsUp) {
    // Row 25 has no row below it, so the page scrolls: "last" moves to row 24 and the message
    // takes row 25.
    console.locate(25, 1);
    console.print("last");
    run([](Console& c) { c.fail("*Break*"); });
    EXPECT_EQ(readRowTrimmed(console.activePage(), 24), "last");
    EXPECT_EQ(readRowTrimmed(console.activePage(), 25), "*Break*");
}

}  // namespace
