// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console/console.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/program_run.hpp"
#include "testkit/screen_reader.hpp"

namespace {

using console::Console;
using console::ProgramExit;
namespace scan = console::scan;

// Checks how keys scripted on a headless host reach a program through the console's key reads. A
// test queues idle spans and presses on the host, calls the console, then looks at the returned
// codes, the elapsed time and whether the script is used up. A press leaves the host as a whole,
// but the console can hand it out in two parts, so a scan code may remain for the next read. Runs
// that end early, by break or by an exhausted script, go through runProgram, which returns the
// exit as a value.
std::string extendedKey(std::uint8_t scanCode) {
    // The zero byte is built from a count and a character, because a std::string made from the
    // literal "\0" would be empty.
    return std::string(1, '\0') + static_cast<char>(scanCode);
}

class ConsoleKeys : public testing::Test {
  protected:
    void SetUp() override {
        console.selectGraphicsMode();
        console.setColour(14);
    }

    hosts::HeadlessHost host;
    // Declared after the host it refers to, so that it is built after it and destroyed before it.
    Console console{host};
};

TEST_F(ConsoleKeys, ReadKeyReturnsNothingRepeatedlyWhileNoKeyIsPressed) {
    host.idle(10).idle(10).idle(10).type("x");
    EXPECT_EQ(console.readKey(), "");
    EXPECT_EQ(console.readKey(), "");
    EXPECT_EQ(console.readKey(), "");
    EXPECT_EQ(console.readKey(), "x");
    EXPECT_TRUE(host.scriptEmpty());
}

TEST_F(ConsoleKeys, ReadKeyTakesOneHostPollAndNeverWaits) {
    host.idle(5).type("a");
    EXPECT_EQ(console.readKey(), "");
    EXPECT_EQ(host.elapsedMs(), 5);
    // The single poll went to the idle span, so the "a" is still in the script.
    EXPECT_FALSE(host.scriptEmpty());
}

TEST_F(ConsoleKeys, ReadKeyGivesExtendedKeysAsZeroAndScanCode) {
    for (const std::uint8_t code :
         {scan::up, scan::down, scan::left, scan::right, scan::home, scan::end, scan::pageUp,
          scan::pageDown, scan::insert, scan::del, scan::f1, scan::f10, scan::f11, scan::f12,
          scan::ctrlLeft, scan::ctrlRight, scan::ctrlEnd}) {
        host.press(code);
        EXPECT_EQ(console.readKey(), extendedKey(code)) << int(code);
    }
}

TEST_F(ConsoleKeys, ReadKeyGivesHighCharactersAsOneByte) {
    host.type("\xAB").type("\r");
    EXPECT_EQ(console.readKey(), "\xAB");
    EXPECT_EQ(console.readKey(), "\r");
}

// The first wait takes the whole press from the host and returns 0. The second returns the scan
// code from what the console kept, with the script already empty.
TEST_F(ConsoleKeys, OneArrowPressSatisfiesTwoWaits) {
    host.press(scan::left);
    EXPECT_EQ(console.waitKey(), 0);
    EXPECT_TRUE(host.scriptEmpty());
    EXPECT_EQ(console.waitKey(), scan::left);
}

// The leftover code comes back as a one-byte string, without the leading zero of a whole extended
// key.
TEST_F(ConsoleKeys, AScanCodeLeftByAWaitComesFromReadKey) {
    host.press(scan::f1);
    EXPECT_EQ(console.waitKey(), 0);
    EXPECT_EQ(console.readKey(), std::string(1, static_cast<char>(scan::f1)));
}

TEST_F(ConsoleKeys, IdleUntilKeySleepsUntilTheTimeoutAndNoLonger) {
    host.stillFor(5000);
    console.idleUntilKey(300);
    EXPECT_EQ(host.elapsedMs(), 300);
    // One wait covers the full 300 ms; a loop of short sleeps would raise this count.
    EXPECT_EQ(host.waitCount(), 1);
}

TEST_F(ConsoleKeys, IdleUntilKeyLeavesAKeyThatCameForReadKey) {
    host.stillFor(100).type("x");
    console.idleUntilKey(1000);
    // The key is already with the console, so this second call returns at once and the clock stays
    // at 100.
    console.idleUntilKey(1000);
    EXPECT_EQ(host.elapsedMs(), 100);
    EXPECT_TRUE(host.scriptEmpty());
    EXPECT_EQ(console.readKey(), "x");
}

// Pictures go out at most 60 times a second: a change made just after a frame went out is
// shown one 60 Hz frame (16 2/3 ms) later, not after the whole wait and not at once.
TEST_F(ConsoleKeys, IdleUntilKeyWakesForAPendingFrame) {
    host.stillFor(5000);
    // Sending a frame first makes the following print a change that has to wait for its turn.
    console.present();
    console.printLineAt(1, 1, "soon");
    console.idleUntilKey(1000);
    EXPECT_GE(host.elapsedMs(), 16);
    EXPECT_LE(host.elapsedMs(), 17);
    // The page is checked only after this second idle, so the first call may return as the frame
    // falls due without having sent it.
    console.idleUntilKey(1000);
    EXPECT_EQ(testkit::readRowTrimmed(host.presentedPage(), 1), "soon");
}

TEST_F(ConsoleKeys, WaitKeyWaitsThroughIdleTime) {
    host.idle(100).idle(400).type("q");
    EXPECT_EQ(console.waitKey(), 'q');
    EXPECT_EQ(host.elapsedMs(), 500);
}

TEST_F(ConsoleKeys, WaitKeyEchoesNothing) {
    host.type("n");
    console.locate(5, 5);
    console.waitKey();
    EXPECT_EQ(console.activePage(), console::Page{});
    EXPECT_EQ(console.cursorRow(), 5);
    EXPECT_EQ(console.cursorCol(), 5);
}

TEST_F(ConsoleKeys, AScriptThatRunsDryEndsTheRun) {
    host.type("a");
    const ProgramExit exit = testkit::runProgram(console, [](Console& c) {
        c.waitKey();
        c.waitKey();
        // Reached only if the second wait returns, which it must not do with an empty script.
        ADD_FAILURE() << "a second key came from nowhere";
    });
    EXPECT_EQ(exit.reason, ProgramExit::Reason::scriptEnded);
}

// The parameter picks the read under test: 0 for readKey, 1 for waitKey, 2 for inputLine.
class ConsoleBreak : public ConsoleKeys, public testing::WithParamInterface<int> {};

// The break key ends the program at whichever key read it reaches.
TEST_P(ConsoleBreak, EndsTheProgramWithBreak) {
    // The idle span comes first, so the readKey loop meets an empty answer before the break
    // arrives.
    host.idle().pressBreak();
    console.locate(10, 5);
    console.print("busy");
    const ProgramExit exit = testkit::runProgram(console, [](Console& c) {
        switch (GetParam()) {
            case 0:
                while (c.readKey().empty()) {
                }
                break;
            case 1:
                c.waitKey();
                break;
            default:
                c.inputLine("Enter a number: ", console::PromptForm::asGiven);
                break;
        }
    });
    EXPECT_EQ(exit.reason, ProgramExit::Reason::error);
    EXPECT_NE(exit.exitCode, 0);
    EXPECT_EQ(exit.message, "*Break*");
    // The cursor was left in mid-row 10, so the message has to start a row of its own. It must be
    // on the presented page too, not just on the active one.
    EXPECT_EQ(testkit::readRowTrimmed(console.activePage(), 11), "*Break*");
    EXPECT_EQ(testkit::readRowTrimmed(host.presentedPage(), 11), "*Break*");
}

// A new parameter value needs a name here as well, since at() throws for an index past the array.
std::string keyReadName(const testing::TestParamInfo<int>& info) {
    constexpr std::array<const char*, 3> reads = {"ReadKey", "WaitKey", "InputLine"};
    return reads.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(KeyReads, ConsoleBreak, testing::Values(0, 1, 2), keyReadName);

}  // namespace
