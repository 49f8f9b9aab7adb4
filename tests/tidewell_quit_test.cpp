// SPDX-License-Identifier: MIT
#include "tidewell/screens/quit.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/keys.hpp"
#include "console/page.hpp"
#include "console/palette.hpp"
#include "console/program_exit.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/test_names.hpp"
#include "tidewell/screens/menu.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell_harness.hpp"

namespace {

using console::ProgramExit;
using tidewell::Screen;
using tidewell_test::TidewellRun;

constexpr int middleRow = 175;
constexpr int white = 15;

// Notes, at every pause, how far the boxes have eaten into the middle pixel row: the number of
// black pixels from its left end.  Two sleeps of one pause see the same picture and count once.
class PauseRecordingHost : public hosts::HeadlessHost {
  public:
    void sleepMs(int delayMs) override {
        const int depth = blackRunOnMiddleRow();
        if (pauseDepths.empty() || pauseDepths.back() != depth) {
            pauseDepths.push_back(depth);
        }
        HeadlessHost::sleepMs(delayMs);
    }

    const console::Page* watched = nullptr;
    std::vector<int> pauseDepths;

  private:
    int blackRunOnMiddleRow() const {
        int x = 0;
        while (x < console::screenWidthPx && watched->at(x, middleRow) == 0) {
            ++x;
        }
        return x;
    }
};

using ExitRun = tidewell_test::BasicTidewellRun<PauseRecordingHost>;

// A white screen on page 0, ready for the exit sequence.
std::unique_ptr<ExitRun> whiteScreenRun() {
    auto run = std::make_unique<ExitRun>();
    run->host.watched = &run->console.page(0);
    run->console.selectGraphicsMode(0, 0);
    run->console.fillBox(0, 0, console::screenWidthPx - 1, console::screenHeightPx - 1, white);
    return run;
}

bool allPixels(const console::Page& page, int colour) {
    for (const std::uint8_t pixel : page.pixels) {
        if (pixel != colour) {
            return false;
        }
    }
    return true;
}

TEST(ExitSequenceTest, BlacksOutEveryPixel) {
    auto run = whiteScreenRun();
    EXPECT_EQ(tidewell::exitSequence(run->console), Screen::finished);
    EXPECT_TRUE(allPixels(run->console.page(0), 0));
}

// A pause after every fifth box, the last included: 35 pauses, the first after five boxes and
// the last after box 175, which closes the middle row.
TEST(ExitSequenceTest, PausesAfterEveryFifthOf175Boxes) {
    auto run = whiteScreenRun();
    tidewell::exitSequence(run->console);
    std::vector<int> expected;
    for (int boxes = 5; boxes < 175; boxes += 5) {
        expected.push_back(boxes);
    }
    expected.push_back(console::screenWidthPx);
    EXPECT_EQ(run->host.pauseDepths, expected);
}

// About half a second in all, with frames shown along the way so the boxes are seen closing.
TEST(ExitSequenceTest, TakesAboutHalfASecondAndShowsFrames) {
    auto run = whiteScreenRun();
    tidewell::exitSequence(run->console);
    EXPECT_EQ(run->host.elapsedMs(), 35 * 14);
    EXPECT_GE(run->host.presentCount(), 10);
}

// The sequence draws on the active page, which is the visible one: page 1 after a printing run.
TEST(ExitSequenceTest, DrawsOnTheActivePage) {
    auto run = whiteScreenRun();
    run->console.setPages(1, 1);
    run->console.fillBox(0, 0, 639, 349, white);
    run->host.watched = &run->console.page(1);
    tidewell::exitSequence(run->console);
    EXPECT_TRUE(allPixels(run->console.page(1), 0));
    EXPECT_TRUE(allPixels(run->console.page(0), white));
}

struct FallbackCase {
    std::string lastKey;
    Screen next = Screen::finished;
};

class KeyFallbackTest : public ::testing::TestWithParam<FallbackCase> {};

// From the key loop, Q goes to the exit sequence with the screen as it is; any other key that is
// no command clears the active page, sets colour 14 and restarts date entry.
TEST_P(KeyFallbackTest, ChoosesTheNextScreen) {
    auto run = whiteScreenRun();
    run->host.type(GetParam().lastKey);
    Screen next = tidewell::menuPanel(run->state, run->console);
    // The menu panel itself is drawn over the white page first; only what follows counts.
    run->console.fillBox(0, 0, console::screenWidthPx - 1, console::screenHeightPx - 1, white);
    run->console.setColour(11);
    if (next == Screen::keyFallback) {
        next = tidewell::keyFallback(run->console);
    }
    EXPECT_EQ(next, GetParam().next);
    const bool restarts = GetParam().next == Screen::dateEntry;
    EXPECT_TRUE(allPixels(run->console.page(0), restarts ? 0 : white));
    EXPECT_EQ(run->console.colour(), restarts ? 14 : 11);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyFallbackTest,
                         ::testing::Values(FallbackCase{"Q", Screen::exitSequence},
                                           FallbackCase{"q", Screen::exitSequence},
                                           FallbackCase{"X", Screen::dateEntry},
                                           FallbackCase{"1", Screen::dateEntry},
                                           FallbackCase{" ", Screen::dateEntry},
                                           FallbackCase{std::string("\0H", 2), Screen::dateEntry},
                                           FallbackCase{std::string("\0;", 2), Screen::dateEntry}),
                         [](const auto& info) { return testkit::testName(info.param.lastKey); });

TEST(KeyFallbackPagesTest, ClearsOnlyTheActivePage) {
    auto run = whiteScreenRun();
    run->console.setPages(1, 1);
    run->console.fillBox(0, 0, 639, 349, 7);
    EXPECT_EQ(tidewell::keyFallback(run->console), Screen::dateEntry);
    EXPECT_TRUE(allPixels(run->console.page(1), 0));
    EXPECT_TRUE(allPixels(run->console.page(0), white));
}

class QuitFromChart : public ::testing::TestWithParam<std::string> {};

// From the chart Q or q ends the program through the exit sequence: the screen ends all black,
// with exit code 0 and nothing of the script left.
TEST_P(QuitFromChart, EndsOnABlackScreen) {
    auto run = std::make_unique<TidewellRun>();
    run->host.type("1992\n12\n9\n" + GetParam());
    const ProgramExit ended = run->run();
    EXPECT_EQ(ended.reason, ProgramExit::Reason::normalEnd);
    EXPECT_EQ(ended.exitCode, 0);
    EXPECT_TRUE(run->allBlack(0));
    EXPECT_TRUE(run->host.scriptEmpty());
}

INSTANTIATE_TEST_SUITE_P(Keys, QuitFromChart, ::testing::Values("q", "Q"), [](const auto& info) {
    return info.param == "q" ? std::string("LowerCase") : std::string("Capital");
});

struct OtherKeyCase {
    const char* name = "";
    std::string dateAnswers;
    // A key with a character, or else an extended key.
    char character = 0;
    std::uint8_t scanCode = 0;
};

class OtherKeyFromChart : public ::testing::TestWithParam<OtherKeyCase> {};

// Any key that is no command, an extended key too, brings back a freshly cleared title page
// with the date reset, just as at the start.
TEST_P(OtherKeyFromChart, BringsBackAFreshTitlePage) {
    const OtherKeyCase& c = GetParam();
    auto fresh = std::make_unique<TidewellRun>();
    fresh->run();

    auto run = std::make_unique<TidewellRun>();
    run->host.type(c.dateAnswers);
    if (c.character != 0) {
        run->host.type(std::string(1, c.character));
    } else {
        run->host.press(c.scanCode);
    }
    EXPECT_EQ(run->run().reason, ProgramExit::Reason::scriptEnded);
    // An extended key stays as its two codes: down (scan code 80, "P") is not taken for P.
    EXPECT_EQ(run->state.date.year, 1895);
    EXPECT_EQ(run->state.date.month, 7);
    EXPECT_EQ(run->state.date.day, 24);
    EXPECT_EQ(run->console.palette()[3], 0);
    EXPECT_EQ(run->console.page(0), fresh->console.page(0));
    EXPECT_TRUE(run->host.printedLines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OtherKeyFromChart,
    ::testing::Values(OtherKeyCase{"Letter", "1995\n7\n25\n", 'X'},
                      OtherKeyCase{"Digit", "1992\n12\n9\n", '7'},
                      OtherKeyCase{"Blank", "1992\n12\n9\n", ' '},
                      OtherKeyCase{"Up", "2000\n2\n29\n", 0, console::scan::up},
                      OtherKeyCase{"F1", "1992\n12\n9\n", 0, console::scan::f1},
                      OtherKeyCase{"Down", "1992\n12\n9\n", 0, console::scan::down},
                      OtherKeyCase{"CtrlLeft", "1992\n12\n9\n", 0, console::scan::ctrlLeft}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
