// SPDX-License-Identifier: MIT
// The screenshot key in Tidewell, through the headless host: the picture is saved, the screen
// stays as it was and the program never sees the key.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/keys.hpp"
#include "hosts/files/screenshot.hpp"
#include "testkit/scratch_dir.hpp"
#include "testkit/screen_reader.hpp"
#include "testkit/screenshots.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_harness.hpp"
#include "tidewell_menu_scenarios.hpp"

namespace {

using tidewell::Screen;

using WatchedRun = tidewell_test::BasicTidewellRun<testkit::ScreenshotWatchingHost>;

const std::string chartDate = tidewell_test::dateKeys({1992, 12, 9});
// The scenario clock of every run: no time passes before the key.
const std::string fileName = "tidewell-20261222-120000.png";

struct ScreenshotRun {
    testkit::ScratchDir dir;
    std::ostringstream messages;
    std::unique_ptr<WatchedRun> run = std::make_unique<WatchedRun>();
};

// The keys before and after one press of F12, with the screenshot key saving into the scratch
// folder at scale 1.
std::unique_ptr<ScreenshotRun> runWithScreenshotKey(const std::string& before,
                                                    const std::string& after) {
    auto watched = std::make_unique<ScreenshotRun>();
    WatchedRun& run = *watched->run;
    run.host.console = &run.console;
    hosts::installScreenshotKey(run.console, {"tidewell", 1, watched->dir.path()},
                                watched->messages);
    run.host.type(before).press(console::scan::f12).type(after);
    run.runScreens(Screen::startUp);
    return watched;
}

std::unique_ptr<tidewell_test::TidewellRun> runWithoutIt(const std::string& keys) {
    auto run = std::make_unique<tidewell_test::TidewellRun>();
    run->host.type(keys);
    run->runScreens(Screen::startUp);
    return run;
}

void expectSavedAndUnchanged(const ScreenshotRun& watched) {
    const WatchedRun& run = *watched.run;
    EXPECT_EQ(watched.dir.fileNames(), std::vector<std::string>{fileName});
    EXPECT_EQ(watched.messages.str(),
              "tidewell: screen saved as " + (watched.dir / fileName).string() + "\n");
    ASSERT_EQ(run.host.shownAtScreenshotKey.size(), 1u);
    ASSERT_EQ(run.host.shownAtNextAsk.size(), 1u);
    testkit::expectScreenshotOf(watched.dir / fileName, run.host.shownAtScreenshotKey[0], 1);
    EXPECT_EQ(run.host.shownAtNextAsk[0].page, run.host.shownAtScreenshotKey[0].page);
    EXPECT_EQ(run.host.shownAtNextAsk[0].palette, run.host.shownAtScreenshotKey[0].palette);
}

TEST(TidewellScreenshot, OnTheChartSavesItAndTheKeyLoopGoesOnWaiting) {
    const auto watched = runWithScreenshotKey(chartDate, "");
    expectSavedAndUnchanged(*watched);
    const WatchedRun& run = *watched->run;
    // Any key that is no command would have gone back to the title page.
    EXPECT_EQ(run.nextScreen, Screen::menu);
    const auto without = runWithoutIt(chartDate);
    EXPECT_EQ(run.console.page(0), without->console.page(0));
    EXPECT_EQ(run.host.shownAtScreenshotKey[0].page, without->console.page(0));
}

TEST(TidewellScreenshot, AtADatePromptLeavesTheAnswerAsTyped) {
    const auto watched = runWithScreenshotKey("1992", "\n12\n9\nN");
    expectSavedAndUnchanged(*watched);
    const WatchedRun& run = *watched->run;
    // The answer as far as it was typed; the cursor blinks in the cell after it.
    EXPECT_EQ(testkit::readRow(run.host.shownAtScreenshotKey[0].page, 23, 10, 69),
              "Enter the year or just press Enter for computer's date: 1992");
    const auto without = runWithoutIt(chartDate + "N");
    EXPECT_EQ(tidewell_test::currentDate(run.state), (tidewell_test::CivilDate{1992, 12, 10}));
    EXPECT_EQ(run.state.yearText, without->state.yearText);
    EXPECT_EQ(run.console.page(0), without->console.page(0));
}

}  // namespace
