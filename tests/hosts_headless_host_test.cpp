// SPDX-License-Identifier: MIT
#include "hosts/headless/headless_host.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "console/program_exit.hpp"

namespace {

using console::KeyEvent;
using console::LocalTime;
using console::ProgramExit;
using hosts::HeadlessHost;

// Scripts a headless host with keys, idle steps and still spells, then checks which keys, times
// and counts come back. Steps queued with type, press, idle, stillFor and pressBreak are used up
// in order by pollKey and waitKey. Simulated time moves by sleeping and by the waiting steps, and
// the local clock follows it. A request for a key after the last step leaves through a thrown
// ProgramExit, which expectScriptEnded catches, so a call that returns normally counts as a
// failure. The remaining cases cover printing, presenting and beeping.
void expectScriptEnded(const std::function<void()>& call) {
    try {
        call();
        ADD_FAILURE() << "the run went on after the script ended";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.reason, ProgramExit::Reason::scriptEnded);
        EXPECT_EQ(exit.exitCode, 0);
    }
}

TEST(HeadlessHost, DeliversTheScriptInOrder) {
    HeadlessHost host;
    // The typed newline comes out as the Enter key code, not as a newline character. The idle step
    // answers one wait with no key, and the break key is reached by the request after it.
    host.type("a\n").press(console::scan::left).idle(5).pressBreak();
    EXPECT_EQ(host.pollKey(), KeyEvent::character('a'));
    EXPECT_EQ(host.waitKey(100), KeyEvent::character(console::keycode::enter));
    EXPECT_EQ(host.pollKey(), KeyEvent::extended(console::scan::left));
    EXPECT_EQ(host.waitKey(100), std::nullopt);
    EXPECT_EQ(host.pollKey(), KeyEvent::breakKey());
    EXPECT_TRUE(host.scriptEmpty());
}

TEST(HeadlessHost, EndsTheRunWhenAKeyIsAskedForAfterTheScript) {
    HeadlessHost host;
    host.type("x");
    EXPECT_EQ(host.waitKey(10), KeyEvent::character('x'));
    // The end is reported again at every request here, so a program that catches the first exit
    // and asks once more still cannot run on.
    expectScriptEnded([&] { host.pollKey(); });
    expectScriptEnded([&] { host.waitKey(10); });
}

TEST(HeadlessHost, TimePassesOnlyBySleepingAndIdling) {
    HeadlessHost host;
    host.type("ab").idle(30).idle();
    host.pollKey();
    // A key that is ready costs no time: this wait returns 'b' at once, so the elapsed time stays
    // 0 in spite of the 1000 ms allowed.
    host.waitKey(1000);
    EXPECT_EQ(host.elapsedMs(), 0);
    // The idle step sets how much time passes, not the wait: 30 ms go by, not 1000. The idle step
    // without a length, taken by the poll below, adds nothing, and the sleep then brings the total
    // to 30 + 70 = 100.
    host.waitKey(1000);
    EXPECT_EQ(host.monotonicMs(), 30);
    host.pollKey();
    EXPECT_EQ(host.monotonicMs(), 30);
    host.sleepMs(70);
    EXPECT_EQ(host.monotonicMs(), 100);
}

TEST(HeadlessHost, AStillSpellLastsAsTheWaitsInItAskAndCountsThem) {
    HeadlessHost host;
    // The spell is used up by the requests made in it. The first wait takes its full 250 ms, the
    // poll takes 1 ms and brings 251, and the last wait is cut to the 349 ms left, which makes
    // 600. After that 'k' comes without delay, and the wait that fetches it is not in the counts
    // below until it has been made.
    host.stillFor(600).type("k");
    EXPECT_EQ(host.waitKey(250), std::nullopt);
    EXPECT_EQ(host.elapsedMs(), 250);
    EXPECT_EQ(host.pollKey(), std::nullopt);
    EXPECT_EQ(host.elapsedMs(), 251);
    EXPECT_EQ(host.waitKey(1000), std::nullopt);
    EXPECT_EQ(host.elapsedMs(), 600);
    EXPECT_EQ(host.waitKey(1000), KeyEvent::character('k'));
    EXPECT_EQ(host.elapsedMs(), 600);
    // Waits count whether or not they bring a key: two ended empty and the third gave 'k'.
    EXPECT_EQ(host.waitCount(), 3);
    EXPECT_EQ(host.pollCount(), 1);
}

struct ClockCase {
    LocalTime start;
    int elapsedMs;
    LocalTime after;
};

class ScriptedClock : public testing::TestWithParam<ClockCase> {};

TEST_P(ScriptedClock, CarriesIntoTheNextUnit) {
    HeadlessHost host;
    host.sleepMs(1234);  // the clock runs from when it was set, not from the host's start
    host.setLocalTime(GetParam().start);
    host.sleepMs(GetParam().elapsedMs);
    const LocalTime now = host.localTime();
    const LocalTime& want = GetParam().after;
    EXPECT_EQ(
        std::tie(now.year, now.month, now.day, now.hour, now.minute, now.second, now.hundredths),
        std::tie(want.year, want.month, want.day, want.hour, want.minute, want.second,
                 want.hundredths));
}

// Hundredths are cut, not rounded: 30.40 s plus 15 ms is 30.415 s and shows 41. The February rows
// pin the leap year rule: 1996 has a 29th, while 1995 and 1900 go straight to March, 1900 because
// a century year must divide by 400.
INSTANTIATE_TEST_SUITE_P(
    Times, ScriptedClock,
    testing::Values(ClockCase{{1990, 3, 15, 10, 20, 30, 40}, 0, {1990, 3, 15, 10, 20, 30, 40}},
                    ClockCase{{1990, 3, 15, 10, 20, 30, 40}, 15, {1990, 3, 15, 10, 20, 30, 41}},
                    ClockCase{{1990, 3, 15, 10, 20, 59, 90}, 100, {1990, 3, 15, 10, 21, 0, 0}},
                    ClockCase{{1990, 3, 15, 10, 59, 59, 0}, 2000, {1990, 3, 15, 11, 0, 1, 0}},
                    ClockCase{{1990, 3, 15, 23, 59, 59, 99}, 20, {1990, 3, 16, 0, 0, 0, 1}},
                    ClockCase{{1996, 2, 28, 23, 0, 0, 0}, 3'600'000, {1996, 2, 29, 0, 0, 0, 0}},
                    ClockCase{{1995, 2, 28, 23, 0, 0, 0}, 3'600'000, {1995, 3, 1, 0, 0, 0, 0}},
                    ClockCase{{1900, 2, 28, 12, 0, 0, 0}, 86'400'000, {1900, 3, 1, 12, 0, 0, 0}},
                    ClockCase{{1999, 12, 31, 23, 59, 59, 0}, 1000, {2000, 1, 1, 0, 0, 0, 0}},
                    ClockCase{{2023, 4, 30, 12, 0, 0, 0}, 86'400'000, {2023, 5, 1, 12, 0, 0, 0}}),
    [](const auto& info) {
        // GoogleTest wants unique names made of letters, digits and underscores. The first two
        // rows share a start time, so the elapsed time has to be part of the name.
        const LocalTime& t = info.param.start;
        return "From" + std::to_string(t.year) + "_" + std::to_string(t.month) + "_" +
               std::to_string(t.day) + "_" + std::to_string(t.hour) + "h" +
               std::to_string(t.minute) + "m" + std::to_string(t.second) + "s" +
               std::to_string(t.hundredths) + "_Plus" + std::to_string(info.param.elapsedMs) + "ms";
    });

TEST(HeadlessHost, IdleStepsMoveTheClock) {
    HeadlessHost host;
    host.setLocalTime(LocalTime{2000, 1, 1, 8, 0, 0, 0});
    // Both kinds of request use up an idle step in full: the poll passes 1500 ms and the wait 500
    // ms, though it asked for 10, so the clock shows second 2.
    host.idle(1500).idle(500);
    host.pollKey();
    host.waitKey(10);
    EXPECT_EQ(host.localTime().second, 2);
}

TEST(HeadlessHost, PrinterKeepsLinesUntilItFails) {
    HeadlessHost host;
    // The number is how many lines still succeed. The third is refused and must not appear among
    // the kept lines.
    host.failPrinterAfter(2);
    EXPECT_TRUE(host.printLine("one"));
    EXPECT_TRUE(host.printLine(""));
    EXPECT_FALSE(host.printLine("three"));
    EXPECT_EQ(host.printedLines(), (std::vector<std::string>{"one", ""}));
}

// Like a window, the host keeps what it showed and takes only the changed part of each present.
TEST(HeadlessHost, APresentTakesOnlyItsChangedRectangle) {
    HeadlessHost host;
    console::Page page;
    host.present(page, console::defaultPalette, console::wholePage);
    page.at(10, 20) = 3;
    // This pixel lies outside the 100 by 100 rectangle presented next, so the host must go on
    // showing the 0 it got from the first, whole present.
    page.at(300, 200) = 4;
    host.present(page, console::defaultPalette, console::PixelRect{0, 0, 100, 100});
    EXPECT_EQ(host.presentedPage().at(10, 20), 3);
    EXPECT_EQ(host.presentedPage().at(300, 200), 0);
    EXPECT_EQ(host.lastChangedRect(), (console::PixelRect{0, 0, 100, 100}));
}

TEST(HeadlessHost, RefusesAPresentWhoseRectangleIsEmptyOrOffThePage) {
    HeadlessHost host;
    const console::Page page;
    for (const console::PixelRect& changed :
         {console::PixelRect{0, 0, 0, 10}, console::PixelRect{630, 0, 11, 1},
          console::PixelRect{0, -1, 1, 1}}) {
        EXPECT_THROW(host.present(page, console::defaultPalette, changed), std::logic_error);
    }
    // The check comes before any bookkeeping, so a refused present is not counted.
    EXPECT_EQ(host.presentCount(), 0);
}

TEST(HeadlessHost, KeepsWhatWasPresentedAndCountsBeeps) {
    HeadlessHost host;
    console::Page page;
    page.at(3, 4) = 9;
    console::Palette palette = console::defaultPalette;
    // The change is made before the present, so the host has to hand back the palette it was
    // given, with entry 1 at 63.
    palette[1] = 63;
    host.present(page, palette, console::wholePage);
    host.beep();
    EXPECT_EQ(host.presentCount(), 1);
    EXPECT_EQ(host.presentedPage(), page);
    EXPECT_EQ(host.presentedPalette(), palette);
    EXPECT_EQ(host.beepCount(), 1);
}

}  // namespace
