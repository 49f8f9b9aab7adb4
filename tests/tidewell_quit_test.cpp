#include "tidewell/quit.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/keys.hpp"
#include "console/page.hpp"
#include "console/palette.hpp"
#include "console/program_exit.hpp"
#include "console/scripted_host.hpp"
#include "tidewell/screens.hpp"
#include "tidewell/state.hpp"
#include "tidewell_harness.hpp"

namespace {

using console::ProgramExit;
using tidewell::Screen;
using tidewell_test::TidewellRun;

constexpr int middleRow = 175;
constexpr int white = 15;

// Notes, at every pause, how far the boxes have eaten into the middle pixel row: the number of
// black pixels from its left end.  Two sleeps of one pause see the same picture and count once.
class PauseRecordingHost : public console::ScriptedHost {
  public:
    void sleepMs(int delayMs) override {
        const int depth = blackRunOnMiddleRow();
        if (pauseDepths.empty() || pauseDepths.back() != depth) {
            pauseDepths.push_back(depth);
        }
        ScriptedHost::sleepMs(delayMs);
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
    EXPECT_EQ(tidewell::exitSequence(run->state, run->console), Screen::finished);
    EXPECT_TRUE(allPixels(run->console.page(0), 0));
}

// A pause after every fifth box, the last included: 35 pauses, the first after five boxes and
// the last after box 175, which closes the middle row.
TEST(ExitSequenceTest, PausesAfterEveryFifthOf175Boxes) {
    auto run = whiteScreenRun();
    tidewell::exitSequence(run->state, run->console);
    std::vector<int> expected;
    for (int boxes = 5; boxes < 175; boxes += 5) {
        expected.push_back(boxes);
    }
    expected.push_back(console::screenWidthPx);
    EXPECT_EQ(run->host.pauseDepths, expected);
    EXPECT_EQ(run->state.exitBoxCounter, 0);
}

// About half a second in all, with frames shown along the way so the boxes are seen closing.
TEST(ExitSequenceTest, TakesAboutHalfASecondAndShowsFrames) {
    auto run = whiteScreenRun();
    tidewell::exitSequence(run->state, run->console);
    EXPECT_EQ(run->host.elapsedMs(), 35 * 14);
    EXPECT_GE(run->host.presentCount(), 10);
}

// The sequence draws on the active page, which is the visible one: page 1 after a printing run.
TEST(ExitSequenceTest, DrawsOnTheActivePage) {
    auto run = whiteScreenRun();
    run->console.setPages(1, 1);
    run->console.fillBox(0, 0, 639, 349, white);
    run->host.watched = &run->console.page(1);
    tidewell::exitSequence(run->state, run->console);
    EXPECT_TRUE(allPixels(run->console.page(1), 0));
    EXPECT_TRUE(allPixels(run->console.page(0), white));
}

struct FallbackCase {
    std::string lastKey;
    Screen next = Screen::finished;
};

class KeyFallbackTest : public ::testing::TestWithParam<FallbackCase> {};

// Q goes to the exit sequence with the screen as it is; any other key clears the active page,
// sets colour 14 and restarts date entry.
TEST_P(KeyFallbackTest, ChoosesTheNextScreen) {
    auto run = whiteScreenRun();
    run->console.setColour(11);
    run->state.lastKey = GetParam().lastKey;
    EXPECT_EQ(tidewell::keyFallback(run->state, run->console), GetParam().next);
    const bool restarts = GetParam().next == Screen::dateEntry;
    EXPECT_TRUE(allPixels(run->console.page(0), restarts ? 0 : white));
    EXPECT_EQ(run->console.colour(), restarts ? 14 : 11);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyFallbackTest,
                         ::testing::Values(FallbackCase{"Q", Screen::exitSequence},
                                           FallbackCase{"X", Screen::dateEntry},
                                           FallbackCase{"1", Screen::dateEntry},
                                           FallbackCase{" ", Screen::dateEntry},
                                           FallbackCase{std::string("\0H", 2), Screen::dateEntry},
                                           FallbackCase{std::string("\0;", 2), Screen::dateEntry}));

TEST(KeyFallbackPagesTest, ClearsOnlyTheActivePage) {
    auto run = whiteScreenRun();
    run->console.setPages(1, 1);
    run->console.fillBox(0, 0, 639, 349, 7);
    run->state.lastKey = "B1";
    EXPECT_EQ(tidewell::keyFallback(run->state, run->console), Screen::dateEntry);
    EXPECT_TRUE(allPixels(run->console.page(1), 0));
    EXPECT_TRUE(allPixels(run->console.page(0), white));
}

// From the chart: lower-case q ends the program, since the key loop upper-cases the key.
TEST(QuitFromChartTest, LowerCaseQEndsOnABlackScreen) {
    auto run = std::make_unique<TidewellRun>();
    run->host.type("1995\n7\n25\nq");
    const ProgramExit ended = run->run();
    EXPECT_EQ(ended.reason, ProgramExit::Reason::normalEnd);
    EXPECT_TRUE(run->allBlack(0));
    EXPECT_TRUE(run->host.scriptEmpty());
}

// Any key that is no command, an extended key too, brings back a freshly cleared title page
// with the date reset, just as at the start.
TEST(QuitFromChartTest, OtherKeysBringBackAFreshTitlePage) {
    auto fresh = std::make_unique<TidewellRun>();
    fresh->run();

    auto letter = std::make_unique<TidewellRun>();
    letter->host.type("1995\n7\n25\nX");
    auto arrow = std::make_unique<TidewellRun>();
    arrow->host.type("2000\n2\n29\n").press(console::scan::up);
    for (TidewellRun* run : {letter.get(), arrow.get()}) {
        EXPECT_EQ(run->run().reason, ProgramExit::Reason::scriptEnded);
        EXPECT_EQ(run->state.year, 1895);
        EXPECT_EQ(run->state.month, 7);
        EXPECT_EQ(run->state.day, 24);
        EXPECT_EQ(run->console.palette()[3], 0);
        EXPECT_EQ(run->console.page(0), fresh->console.page(0));
    }
}

}  // namespace
