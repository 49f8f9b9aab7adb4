// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>

#include "console/console.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/program_run.hpp"
#include "testkit/screen_reader.hpp"

namespace {

using console::Console;
using console::ProgramExit;
using testkit::readRowTrimmed;

// Drives a console against a headless host and checks its two pages, its palette and the moments
// at which it presents. Tests draw through the console, then look either at its own pages or at
// the page, palette and count the host recorded. Polls and passing time are scripted on the host
// beforehand and used up by the key calls. Program errors and endings are examined as the
// ProgramExit that a run returns. Blankness is judged against a default-constructed page.
bool isBlank(const console::Page& page) {
    return page == console::Page{};
}

class ConsolePages : public testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so page, palette and clip changes do not
    // carry over. The tests rely on starting with page 0 both active and visible.
    void SetUp() override {
        console.selectGraphicsMode();
        console.setColour(15);
    }

    // Runs on the fixture's own console, so a test can still inspect the pages and the host after
    // the program has ended.
    ProgramExit run(const std::function<void(Console&)>& program) {
        return testkit::runProgram(console, program);
    }

    // Members are constructed in the order declared and destroyed in reverse. The host must stay
    // ahead of the console, which is built from it.
    hosts::HeadlessHost host;
    Console console{host};
};

TEST_F(ConsolePages, SelectingTheModeClearsBothPagesAndResetsTheState) {
    console.setPages(1, 1);
    console.printLineAt(2, 2, "one");
    console.setPages(0, 1);
    console.printLineAt(3, 3, "zero");
    console.setPalette(3, 0);
    console.setClip(10, 10, 20, 20);
    console.locate(12, 40);
    // The indexes are the reverse of the 0 and 1 set before, so both have to change for the checks
    // below to pass.
    console.selectGraphicsMode(1, 0);
    EXPECT_TRUE(isBlank(console.page(0)));
    EXPECT_TRUE(isBlank(console.page(1)));
    EXPECT_EQ(console.palette(), console::defaultPalette);
    EXPECT_EQ(console.clip().left, 0);
    EXPECT_EQ(console.clip().bottom, 349);
    EXPECT_EQ(console.activePageIndex(), 1);
    EXPECT_EQ(console.visiblePageIndex(), 0);
    EXPECT_EQ(console.cursorRow(), 1);
    EXPECT_EQ(console.cursorCol(), 1);
}

TEST_F(ConsolePages, APageThatDoesNotExistIsRefused) {
    // The const reference also checks access to a page of a console that may not be modified.
    const Console& shown = console;
    for (const int index : {-1, 2, 1000}) {
        EXPECT_THROW(console.page(index), std::out_of_range) << index;
        EXPECT_THROW(shown.page(index), std::out_of_range) << index;
    }
}

TEST_F(ConsolePages, ClearScreenClearsOnlyTheActivePage) {
    console.printLineAt(5, 1, "page zero");
    // Active and visible now differ, which shows that clearing follows the active page and not the
    // visible one.
    console.setPages(1, 0);
    console.printLineAt(6, 1, "page one");
    console.clearScreen();
    EXPECT_TRUE(isBlank(console.page(1)));
    EXPECT_EQ(readRowTrimmed(console.page(0), 5), "page zero");
    EXPECT_EQ(console.cursorRow(), 1);
    EXPECT_EQ(console.cursorCol(), 1);
}

TEST_F(ConsolePages, SwitchingPagesKeepsTheirContents) {
    console.printLineAt(5, 1, "page zero");
    console.setPages(1, 1);
    console.printLineAt(6, 1, "page one");
    // An empty optional leaves that index as it was: visible stays 1 here, and active stays 0 in
    // the next call.
    console.setPages(0, std::nullopt);
    EXPECT_EQ(console.activePageIndex(), 0);
    EXPECT_EQ(console.visiblePageIndex(), 1);
    console.setPages(std::nullopt, 0);
    EXPECT_EQ(readRowTrimmed(console.visiblePage(), 5), "page zero");
    EXPECT_EQ(readRowTrimmed(console.page(1), 6), "page one");
}

TEST_F(ConsolePages, APageOutsideZeroAndOneIsAnIllegalFunctionCall) {
    // Each pair has exactly one bad index, so a check missing on either argument would show up.
    for (const auto& [active, visible] :
         {std::pair{2, 0}, std::pair{0, 2}, std::pair{-1, 0}, std::pair{0, -1}}) {
        // The captures copy the values under the same names because C++17 does not let a lambda
        // capture structured bindings directly.
        const ProgramExit exit =
            run([active = active, visible = visible](Console& c) { c.setPages(active, visible); });
        EXPECT_EQ(exit.message, "Illegal function call") << active << "," << visible;
        const ProgramExit modeExit = run([active = active, visible = visible](Console& c) {
            c.selectGraphicsMode(active, visible);
        });
        EXPECT_EQ(modeExit.message, "Illegal function call") << active << "," << visible;
    }
}

TEST_F(ConsolePages, PaletteRemapsAnAttribute) {
    console.setPalette(3, 0);
    console.setPalette(14, 63);
    console::Palette expected = console::defaultPalette;
    expected[3] = 0;
    expected[14] = 63;
    EXPECT_EQ(console.palette(), expected);
    // A colour of -1 is accepted and keeps the entry's present value, so attribute 14 stays at 63.
    console.setPalette(14, -1);
    EXPECT_EQ(console.palette(), expected);
    console.resetPalette();
    EXPECT_EQ(console.palette(), console::defaultPalette);
}

TEST_F(ConsolePages, PaletteValuesOutOfRangeAreIllegalFunctionCalls) {
    // These lie just outside the limits: attributes run from 0 to 15 and colours from 0 to 63. The
    // lowest refused colour tried is -2, since -1 means "no change".
    for (const auto& [attribute, colour] :
         {std::pair{16, 0}, std::pair{-1, 0}, std::pair{0, 64}, std::pair{0, -2}}) {
        const ProgramExit exit = run([attribute = attribute, colour = colour](Console& c) {
            c.setPalette(attribute, colour);
        });
        EXPECT_EQ(exit.message, "Illegal function call") << attribute << "," << colour;
    }
}

TEST_F(ConsolePages, PresentHandsTheVisiblePageToTheHostOnlyWhenItChanged) {
    // The first present reaches the host although no text has been drawn; later ones need a
    // change.
    console.present();
    EXPECT_EQ(host.presentCount(), 1);
    console.present();
    EXPECT_EQ(host.presentCount(), 1);
    console.printLineAt(1, 1, "changed");
    console.present();
    EXPECT_EQ(host.presentCount(), 2);
    EXPECT_EQ(host.presentedPage(), console.visiblePage());
    // No pixel changes here, so a new palette alone must be enough to present again.
    console.setPalette(1, 7);
    console.present();
    EXPECT_EQ(host.presentCount(), 3);
    EXPECT_EQ(host.presentedPalette(), console.palette());
}

TEST_F(ConsolePages, DrawingOnAHiddenPageShowsNothingNew) {
    console.present();
    console.setPages(1, 0);
    console.printLineAt(1, 1, "hidden");
    console.present();
    EXPECT_EQ(host.presentCount(), 1);
    // Nothing is drawn between the two presents; making the other page visible is itself the
    // change.
    console.setPages(1, 1);
    console.present();
    EXPECT_EQ(host.presentCount(), 2);
    EXPECT_EQ(readRowTrimmed(host.presentedPage(), 1), "hidden");
}

TEST_F(ConsolePages, InputPointsPresentAtMostOncePerFrame) {
    // The four readKey calls below use one scripted poll each, and only the third lets time pass.
    // The text drawn after the first frame is held back during the second call and has been shown
    // by the end of the fourth, giving two presents for four calls.
    host.idle().idle().idle(20).idle();
    console.readKey();
    EXPECT_EQ(host.presentCount(), 1);
    console.printLineAt(1, 1, "soon");
    console.readKey();  // no time has passed since the last frame
    EXPECT_EQ(host.presentCount(), 1);
    console.readKey();  // 20 ms pass during this poll
    console.readKey();
    EXPECT_EQ(host.presentCount(), 2);
    EXPECT_EQ(readRowTrimmed(host.presentedPage(), 1), "soon");
}

TEST_F(ConsolePages, WaitingForAKeyShowsAPendingChange) {
    // The first poll serves readKey, which uses up the first frame and leaves the text pending.
    // The other two serve waitKey: 20 ms pass, which lets the text be shown, and then the key
    // arrives.
    host.idle().idle(20).type("k");
    console.readKey();
    console.printLineAt(1, 1, "while waiting");
    EXPECT_EQ(console.waitKey(), 'k');
    EXPECT_EQ(readRowTrimmed(host.presentedPage(), 1), "while waiting");
}

TEST_F(ConsolePages, PauseShowsPendingChangesAndSleeps) {
    host.idle();
    // This takes the first frame without letting time pass, so the text is shown only if the pause
    // presents it without waiting for the next frame.
    console.readKey();
    console.printLineAt(1, 1, "before the pause");
    console.pause(100);
    EXPECT_EQ(readRowTrimmed(host.presentedPage(), 1), "before the pause");
    // The idle poll added no time, so the whole 100 ms come from the pause.
    EXPECT_EQ(host.elapsedMs(), 100);
}

TEST_F(ConsolePages, EndPresentsAndEndsNormally) {
    // The program never calls present itself, so the text can reach the host only through the
    // ending.
    const ProgramExit exit = run([](Console& c) {
        c.printLineAt(1, 1, "bye");
        c.end();
    });
    EXPECT_EQ(exit.reason, ProgramExit::Reason::normalEnd);
    EXPECT_EQ(exit.exitCode, 0);
    EXPECT_EQ(readRowTrimmed(host.presentedPage(), 1), "bye");
}

// Returning without calling end gives the same reason and exit code as calling it.
TEST_F(ConsolePages, AProgramThatReturnsEndsNormally) {
    const ProgramExit exit = run([](Console& c) { c.printLine("done"); });
    EXPECT_EQ(exit.reason, ProgramExit::Reason::normalEnd);
    EXPECT_EQ(exit.exitCode, 0);
}

}  // namespace
