// SPDX-License-Identifier: MIT
// While the programs wait, they present only what changed and wake only when something is due.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/page.hpp"
#include "console/program_exit.hpp"
#include "hosts/headless/headless_host.hpp"
#include "quillmark/screen.hpp"
#include "testkit/program_run.hpp"
#include "testkit/screen_reader.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell/screens/tidewell.hpp"

namespace {

using console::PixelRect;

constexpr console::LocalTime noon{2026, 12, 22, 12, 0, 0, 0};
constexpr std::string_view dateOfTheChart = "1992\n12\n9\n";
constexpr int blinkMs = console::CursorBlink::blinkMs;
constexpr int frameMs = console::FramePacer::frameMs;

// The menu panel's clock: eight characters of the font at scale 2 from pixel (230, 320).
constexpr PixelRect clockArea{230, 320, 8 * console::cellWidthPx * 2, console::cellHeightPx * 2};

bool inside(const PixelRect& part, const PixelRect& whole) {
    return part.x >= whole.x && part.y >= whole.y && part.x + part.width <= whole.x + whole.width &&
           part.y + part.height <= whole.y + whole.height;
}

PixelRect cellRect(int row, int col) {
    return PixelRect{(col - 1) * console::cellWidthPx, (row - 1) * console::cellHeightPx,
                     console::cellWidthPx, console::cellHeightPx};
}

// Notes every present: what it changed, when, and where the console's cursor was.
class RecordingHost : public hosts::HeadlessHost {
  public:
    struct Shown {
        PixelRect changed;
        std::int64_t atMs = 0;
        int cursorRow = 0;
        int cursorCol = 0;
    };

    void present(const console::Page& page, const console::Palette& palette,
                 const PixelRect& changed) override {
        HeadlessHost::present(page, palette, changed);
        shown.push_back({changed, elapsedMs(), console->cursorRow(), console->cursorCol()});
    }

    const console::Console* console = nullptr;
    std::vector<Shown> shown;
};

using Program = std::function<void(console::Console&)>;

// One run of a program on a recording host; it ends where the script runs dry.
struct ProgramRun {
    RecordingHost host;
    console::Console console{host};
    tidewell::TidewellState tidewell;
    quillmark::QuillmarkState quillmark;

    ProgramRun() {
        host.console = &console;
        host.setLocalTime(noon);
    }
    void runTidewell() {
        testkit::runProgram(console,
                            [this](console::Console& c) { tidewell::runTidewell(c, tidewell); });
    }
    void runQuillmark() {
        testkit::runProgram(console,
                            [this](console::Console& c) { quillmark::runQuillmark(quillmark, c); });
    }
    // The presents that went out after the given time.
    std::vector<RecordingHost::Shown> shownAfter(std::int64_t startMs) const {
        std::vector<RecordingHost::Shown> after;
        for (const RecordingHost::Shown& shown : host.shown) {
            if (shown.atMs > startMs) {
                after.push_back(shown);
            }
        }
        return after;
    }
};

struct PromptCase {
    std::string_view name;
    void (ProgramRun::*start)();
};

class IdlePrompt : public testing::TestWithParam<PromptCase> {};

// A second at the prompt: the cursor turns over four times, each time presenting the cursor's
// cell and nothing else, and the prompt sleeps from one turn to the next.
TEST_P(IdlePrompt, ABlinkPresentsOnlyTheCursorsCell) {
    auto run = std::make_unique<ProgramRun>();
    run->host.stillFor(1000);
    (*run.*GetParam().start)();
    const auto blinks = run->shownAfter(0);
    ASSERT_EQ(blinks.size(), 4U);
    for (std::size_t blink = 0; blink < blinks.size(); ++blink) {
        SCOPED_TRACE(blink);
        const RecordingHost::Shown& shown = blinks[blink];
        EXPECT_EQ(shown.atMs, static_cast<std::int64_t>(blink + 1) * blinkMs);
        EXPECT_TRUE(inside(shown.changed, cellRect(shown.cursorRow, shown.cursorCol)));
    }
    EXPECT_LE(run->host.waitCount(), 5);
    EXPECT_EQ(run->host.pollCount(), 0);
}

// A key typed while the prompt sleeps until the next blink shows at once, not at that blink.
TEST_P(IdlePrompt, AKeyTypedDuringTheWaitShowsAtOnce) {
    auto run = std::make_unique<ProgramRun>();
    run->host.stillFor(blinkMs + 100).type("7");
    (*run.*GetParam().start)();
    ASSERT_FALSE(run->host.shown.empty());
    const RecordingHost::Shown& typed = run->host.shown.back();
    EXPECT_EQ(typed.atMs, blinkMs + 100);
    EXPECT_EQ(testkit::readCell(run->host.presentedPage(), typed.cursorRow, typed.cursorCol), '7');
}

INSTANTIATE_TEST_SUITE_P(Programs, IdlePrompt,
                         testing::Values(PromptCase{"TidewellYear", &ProgramRun::runTidewell},
                                         PromptCase{"QuillmarkNumber", &ProgramRun::runQuillmark}),
                         [](const testing::TestParamInfo<PromptCase>& info) {
                             return std::string(info.param.name);
                         });

// Ten idle seconds on the chart: the clock shows each new second and nothing else, and the key
// loop sleeps from one second to the next instead of polling all the time.
TEST(IdleKeyLoop, WakesAboutOncePerClockSecond) {
    auto idle = std::make_unique<ProgramRun>();
    idle->host.type(dateOfTheChart).stillFor(10'000);
    idle->runTidewell();
    auto busy = std::make_unique<ProgramRun>();
    busy->host.type(dateOfTheChart);
    busy->runTidewell();
    // The two runs differ only by the idle seconds: a wake for each, and one more at the start.
    EXPECT_LE(idle->host.waitCount() - busy->host.waitCount(), 12);
    EXPECT_LE(idle->host.pollCount() - busy->host.pollCount(), 12);
    // The chart goes out a frame after the title page, then only the clock changes.
    const auto ticks = idle->shownAfter(frameMs);
    ASSERT_EQ(ticks.size(), 10U);
    for (std::size_t tick = 0; tick < ticks.size(); ++tick) {
        SCOPED_TRACE(tick);
        // The shown second turns as the hundredths reach 50; the clock may show it up to a
        // hundredth and the pass's own poll later.
        const std::int64_t turnMs = 500 + static_cast<std::int64_t>(tick) * 1000;
        EXPECT_GE(ticks[tick].atMs, turnMs);
        EXPECT_LE(ticks[tick].atMs, turnMs + 10 + 1);
        EXPECT_TRUE(inside(ticks[tick].changed, clockArea));
    }
}

// N typed while the key loop sleeps until the next second brings the next day's chart at once.
TEST(IdleKeyLoop, AKeyTypedDuringTheWaitIsTakenAtOnce) {
    auto run = std::make_unique<ProgramRun>();
    run->host.type(dateOfTheChart).stillFor(300).type("n");
    run->runTidewell();
    EXPECT_EQ(run->tidewell.date.day, 10);
    ASSERT_FALSE(run->host.shown.empty());
    EXPECT_LE(run->host.shown.back().atMs, 300 + frameMs);
    EXPECT_EQ(run->host.presentedPage(), run->console.visiblePage());
}

}  // namespace
