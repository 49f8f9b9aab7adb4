// SPDX-License-Identifier: MIT
// The screenshot key in Quillmark, through the headless host: the picture is saved, the screen
// stays as it was and the program never sees the key.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/clock.hpp"
#include "console/console.hpp"
#include "console/keys.hpp"
#include "hosts/files/screenshot.hpp"
#include "quillmark/screen.hpp"
#include "quillmark/state.hpp"
#include "testkit/program_run.hpp"
#include "testkit/scratch_dir.hpp"
#include "testkit/screenshots.hpp"

namespace {

constexpr console::LocalTime startTime{2026, 12, 22, 9, 15, 0, 0};

// The host type is a parameter so that a run with a watching host and a plain one share the same
// setup. The host is declared before the console, which is built from a reference to it.
template <class Host>
struct QuillmarkRun {
    Host host;
    console::Console console{host};
    quillmark::QuillmarkState state;

    QuillmarkRun() { host.setLocalTime(startTime); }
    void run() {
        testkit::runProgram(console,
                            [this](console::Console& c) { quillmark::runQuillmark(state, c); });
    }
};

TEST(QuillmarkScreenshot, SavesThePromptAndTheResultWithoutTouchingTheEntry) {
    testkit::ScratchDir dir;
    std::ostringstream messages;
    auto watched = std::make_unique<QuillmarkRun<testkit::ScreenshotWatchingHost>>();
    // The console exists only once the host does, so the host gets its pointer here, before the
    // run starts.
    watched->host.console = &watched->console;
    hosts::installScreenshotKey(watched->console, {"quillmark", 2, dir.path()}, messages);
    // The first F12 falls inside the entry, so a key that leaked through would spoil "1234". The
    // idle 1000 moves the clock from 09:15:00 to 09:15:01, which gives the second picture its own
    // file name.
    watched->host.type("12")
        .press(console::scan::f12)
        .type("34\n")
        .idle(1000)
        .press(console::scan::f12);
    watched->run();

    const std::vector<std::string> files{"quillmark-20261222-091500.png",
                                         "quillmark-20261222-091501.png"};
    EXPECT_EQ(dir.fileNames(), files);
    const auto& shown = watched->host.shownAtScreenshotKey;
    const auto& next = watched->host.shownAtNextAsk;
    // These stop the test before the loop indexes past a missing capture.
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_EQ(next.size(), 2u);
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i]);
        testkit::expectScreenshotOf(dir / files[i], shown[i], 2);
        // The page at the next ask for a key must equal the one at F12, so saving left no mark on
        // it.
        EXPECT_EQ(next[i].page, shown[i].page);
        EXPECT_NE(messages.str().find("screen saved as " + (dir / files[i]).string()),
                  std::string::npos);
    }

    // The same entry without F12 or the screenshot key installed gives the numeral and page to
    // compare with.
    auto without = std::make_unique<QuillmarkRun<hosts::HeadlessHost>>();
    without->host.type("1234\n");
    without->run();
    EXPECT_EQ(watched->state.entry, "1234");
    EXPECT_EQ(watched->state.lastNumber, "1234");
    EXPECT_EQ(watched->state.numeral, without->state.numeral);
    EXPECT_EQ(watched->console.page(0), without->console.page(0));
}

}  // namespace
