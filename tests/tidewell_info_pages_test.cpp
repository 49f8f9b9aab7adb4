// SPDX-License-Identifier: MIT
#include "tidewell/screens/info_pages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/keys.hpp"
#include "console/page.hpp"
#include "console/palette.hpp"
#include "console/program_exit.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/golden.hpp"
#include "testkit/screen_reader.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_harness.hpp"

namespace {

using console::Page;
using console::ProgramExit;
using tidewell::Screen;
using tidewell_test::CivilDate;
using tidewell_test::dateKeys;

// Keeps what page 1 shows each time the program waits for a key while page 1 is on display.
class PageKeepingHost : public hosts::HeadlessHost {
  public:
    // The page is copied before the wait is passed on, so the key that turns it can't change the
    // copy. There is one copy for each wait, not for each page: a page passed without a call to
    // waitKey leaves none.
    std::optional<console::KeyEvent> waitKey(int timeoutMs) override {
        if (console->visiblePageIndex() == 1) {
            // Drawing and display must be on the same page at the wait, or the copy could miss
            // text still going elsewhere.
            EXPECT_EQ(console->activePageIndex(), 1);
            pagesShown.push_back(console->page(1));
        }
        return HeadlessHost::waitKey(timeoutMs);
    }

    // Not owned, and waitKey uses it unchecked, so set it before the run starts. The host is a
    // member built before its console and can't be given it on construction.
    const console::Console* console = nullptr;
    // Copies rather than references, because all the information pages are drawn in turn on page
    // 1.
    std::vector<Page> pagesShown;
};

using PagesRun = tidewell_test::BasicTidewellRun<PageKeepingHost>;

const CivilDate december9th1992{1992, 12, 9};

std::unique_ptr<PagesRun> runPages(const std::string& keysAfterI) {
    auto run = std::make_unique<PagesRun>();
    run->host.console = &run->console;
    run->host.type(dateKeys(december9th1992) + "I" + keysAfterI);
    run->runScreens(Screen::startUp);
    return run;
}

// The four pages, turned with ordinary keys.
const std::vector<Page>& infoPages() {
    // The program runs once, at the first call, and the tests share the copied pages, which
    // outlive the run.
    static const std::vector<Page> pages = [] {
        const std::unique_ptr<PagesRun> run = runPages("abcd");
        return run->host.pagesShown;
    }();
    return pages;
}

// Page numbers count from 1. The at() call throws if fewer pages were kept, instead of reading
// past the end.
std::string rowOf(int pageNumber, int row) {
    return testkit::readRowTrimmed(infoPages().at(static_cast<std::size_t>(pageNumber - 1)), row);
}

// A blank text gives -1, since npos is narrowed to int, so it can't pass for a row with an indent
// of 0 or more.
int leadingBlanks(const std::string& text) {
    return static_cast<int>(text.find_first_not_of(' '));
}

// The row layout of a page: which rows are empty, where paragraphs start and how far their
// first lines are indented; every other used row starts in column 1.
struct Layout {
    int pageNumber = 0;
    // Rows below this one must be empty, down to the bottom of the screen.
    int lastRow = 0;
    std::set<int> emptyRows;
    std::vector<std::pair<int, int>> firstRows;  // row, indent
    // Rows freed from the column 1 rule: they must hold text, but their indent isn't checked. Page
    // four also lists its continuation and credit rows here.
    std::set<int> titleRows;
};

// Checks every text row of one page against its layout. A row falls into one of three kinds:
// empty, indented as listed, or starting in column 1 unless it is a title row.
void expectLayout(const Layout& layout) {
    SCOPED_TRACE(layout.pageNumber);
    std::set<int> firstRows;
    for (const auto& [row, indent] : layout.firstRows) {
        firstRows.insert(row);
        EXPECT_EQ(leadingBlanks(rowOf(layout.pageNumber, row)), indent) << "row " << row;
    }
    for (int row = 1; row <= console::textRows; ++row) {
        const std::string text = rowOf(layout.pageNumber, row);
        EXPECT_EQ(text.find('?'), std::string::npos) << "row " << row << ": " << text;
        if (row > layout.lastRow || layout.emptyRows.contains(row)) {
            EXPECT_EQ(text, "") << "row " << row;
            continue;
        }
        // A failure leaves only this helper; the calling test carries on with its next line.
        ASSERT_FALSE(text.empty()) << "row " << row;
        if (!firstRows.contains(row) && !layout.titleRows.contains(row)) {
            EXPECT_EQ(leadingBlanks(text), 0) << "row " << row << ": " << text;
        }
    }
}

TEST(InformationPages, PageOneHasFourParagraphsOnRowsOneToTwentyOne) {
    // Read as: text down to row 21, with rows 5, 11 and 18 empty, so the paragraphs take rows 1 to
    // 4, 6 to 10, 12 to 17 and 19 to 21, each indented by 3.
    expectLayout({1, 21, {5, 11, 18}, {{1, 3}, {6, 3}, {12, 3}, {19, 3}}, {}});
}

TEST(InformationPages, PageTwoHasFiveParagraphsWithoutEmptyRows) {
    // With no empty rows, only the indents mark the paragraphs; the third, on row 9, is indented
    // by 2 and not 3.
    expectLayout({2, 21, {}, {{1, 3}, {5, 3}, {9, 2}, {13, 3}, {19, 3}}, {}});
}

TEST(InformationPages, PageThreeHasItsTitleAndThreeParagraphs) {
    EXPECT_EQ(rowOf(3, 1), "              An Illiminating Look At The Full Moon");
    expectLayout({3, 23, {2, 8, 13}, {{3, 3}, {9, 3}, {14, 3}}, {1}});
}

TEST(InformationPages, PageFourHasItsTitleAndSevenRules) {
    EXPECT_EQ(rowOf(4, 1), "                According to The Farmer's Almanac:");
    // Rules on rows 3, 5, 8, 11, 13, 15 and 17, of 1, 2, 2, 1, 1, 1 and 4 lines.
    const std::vector<int> ruleRows = {3, 5, 8, 11, 13, 15, 17};
    // Each rule opens with character 0x10, a right-pointing triangle in code page 437, and one
    // blank, so its words start in column 3. The size check keeps text[2] in range.
    for (const int row : ruleRows) {
        const std::string text = rowOf(4, row);
        ASSERT_GE(text.size(), 3U) << "row " << row;
        EXPECT_EQ(text.substr(0, 2), "\x10 ") << "row " << row;
        EXPECT_NE(text[2], ' ') << "row " << row;
    }
    // These are the further lines of the rules with more than one line; a marker here would mean a
    // rule had started too early.
    for (const int row : {6, 9, 18, 19, 20}) {
        EXPECT_NE(rowOf(4, row).substr(0, 1), "\x10") << "row " << row;
    }
    // Rows 21 and 22 hold only credit lines.
    expectLayout({4, 22, {2, 4, 7, 10, 12, 14, 16}, {}, {1, 6, 9, 18, 19, 20, 21, 22}});
    // The sixth rule fills the whole row, and its empty row follows at once.
    EXPECT_EQ(rowOf(4, 15).size(), 80U);
    EXPECT_EQ(rowOf(4, 16), "");
    EXPECT_EQ(rowOf(4, 17).substr(0, 2), "\x10 ");
    // The seventh rule ends on row 20 with 21 characters, before the credit line.
    EXPECT_EQ(testkit::readRowTrimmed(infoPages()[3], 20, 1, 39).size(), 21U);
}

TEST(InformationPages, CreditLinesNameTheProjectInLightBlue) {
    const Page& page = infoPages()[3];
    struct Credit {
        int row = 0;
        int col = 0;
    };
    std::string credits;
    // The first credit shares row 20 with the end of the seventh rule, so it starts at column 40;
    // the other two start at column 55.
    for (const Credit& credit : {Credit{20, 40}, Credit{21, 55}, Credit{22, 55}}) {
        SCOPED_TRACE(credit.row);
        const std::string text = testkit::readRowTrimmed(page, credit.row, credit.col);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text[0], ' ');
        // Column 22 is the first one after the rule's 21 characters on row 20, so the gap up to
        // the credit must be blank.
        EXPECT_EQ(testkit::readRowTrimmed(page, credit.row, 22, credit.col - 1), "");
        for (int col = credit.col; col < credit.col + static_cast<int>(text.size()); ++col) {
            // Colour 9 is the light blue of the credits; 0 is allowed for the blanks between
            // words.
            const int colour = testkit::cellColour(page, credit.row, col);
            EXPECT_TRUE(colour == 9 || colour == 0) << "column " << col;
        }
        credits += text + "\n";
    }
    EXPECT_EQ(testkit::readRowTrimmed(page, 21, 1, 54), "");
    EXPECT_EQ(testkit::readRowTrimmed(page, 22, 1, 54), "");
    EXPECT_NE(credits.find("Tidewell"), std::string::npos);
    // No postal address: no house numbers or postcodes.
    EXPECT_FALSE(
        std::any_of(credits.begin(), credits.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

TEST(InformationPages, PageTextIsYellow) {
    for (int pageNumber = 1; pageNumber <= 4; ++pageNumber) {
        SCOPED_TRACE(pageNumber);
        const Page& page = infoPages()[static_cast<std::size_t>(pageNumber - 1)];
        for (int row = 1; row <= console::textRows; ++row) {
            // From row 20 on, page four is checked only to column 39, because the light blue
            // credits begin at column 40.
            const int lastCol = pageNumber == 4 && row >= 20 ? 39 : console::textCols;
            for (int col = 1; col <= lastCol; ++col) {
                const int colour = testkit::cellColour(page, row, col);
                ASSERT_TRUE(colour == 0 || colour == 14) << row << "," << col;
            }
        }
    }
}

TEST(InformationPages, FactsAndFractionCharacters) {
    struct Fact {
        int pageNumber = 0;
        std::string text;
    };
    // The texts are in code page 437, where \xac is a quarter and \xab a half: 365¼ days and 23½
    // degrees.
    const Fact facts[] = {
        {1, "365\xac days"},
        {1, "27.32166 days"},
        {1, "29.5306 days"},
        {1, "238,857 miles"},
        {1, "syzygy"},
        {1, "1900 was not"},
        {1, "divide by 400"},
        {2, "27.32166 days"},
        {2, "29.5306 days"},
        {2, "23\xab degrees"},
        {2, "85 degrees"},
        {2, "gyroscope"},
        {2, "60 degrees"},
        {2, "inch a"},
        {3, "laser light"},
        {3, "lunar soil"},
        {3, "coherent backscattering"},
        {3, "soot"},
        {3, "sand-sized"},
        {4, "lettuce, cabbage and"},
        {4, "tomatoes, peppers, beans and"},
        {4, "Cancer, Scorpio, Pisces, Taurus, Libra or"},
        {4, "Capricorn"},
        {4, "Aries"},
        {4, "Sagittarius, Aquarius, Leo, Gemini or Virgo"},
    };
    for (const Fact& fact : facts) {
        std::string page;
        // Rows are joined with newlines, so a fact is found only if it stands whole on one row;
        // rewrapping a page can break this test without changing a word.
        for (int row = 1; row <= console::textRows; ++row) {
            page += rowOf(fact.pageNumber, row) + "\n";
        }
        EXPECT_NE(page.find(fact.text), std::string::npos)
            << "page " << fact.pageNumber << " lacks \"" << fact.text << "\"";
    }
}

TEST(InformationPages, GoldenPages) {
    // Must come before the loop, which indexes the pages without a bounds check.
    ASSERT_EQ(infoPages().size(), 4U);
    for (int pageNumber = 1; pageNumber <= 4; ++pageNumber) {
        testkit::expectMatchesGolden(infoPages()[static_cast<std::size_t>(pageNumber - 1)],
                                     console::defaultPalette,
                                     "info_page_" + std::to_string(pageNumber));
    }
}

TEST(InformationPages, AnyKeyTurnsAPageAndNoneLeavesEarly) {
    // Four keys: Q, a newline, Escape and x. The last can't be a letter from a to f, which C++
    // would read as part of the \x1b escape.
    auto run = runPages("Q\n\x1bx");
    EXPECT_EQ(run->nextScreen, Screen::menu);
    EXPECT_TRUE(run->host.scriptEmpty());
    ASSERT_EQ(run->host.pagesShown.size(), 4U);
    for (std::size_t index = 0; index < 4; ++index) {
        // Compared with the pages turned by "abcd", so the choice of key must not alter what is
        // drawn.
        EXPECT_TRUE(run->host.pagesShown[index] == infoPages()[index]) << "page " << index + 1;
    }
    EXPECT_EQ(run->console.visiblePageIndex(), 0);
}

TEST(InformationPages, ArrowKeyTurnsTwoPages) {
    // Built by hand, as runPages takes only characters and an arrow key has to be pressed by its
    // scan code between them.
    auto run = std::make_unique<PagesRun>();
    run->host.console = &run->console;
    run->host.type(dateKeys(december9th1992) + "I");
    run->host.press(console::scan::up);
    run->host.type("ab");
    run->runScreens(Screen::startUp);
    // Back in the key loop after three presses; the second page was passed at once.
    EXPECT_EQ(run->nextScreen, Screen::menu);
    EXPECT_TRUE(run->host.scriptEmpty());
    // Three copies for four pages: the second never reached waitKey, so the copy at index 1 is
    // page three.
    ASSERT_EQ(run->host.pagesShown.size(), 3U);
    EXPECT_TRUE(run->host.pagesShown[0] == infoPages()[0]);
    EXPECT_TRUE(run->host.pagesShown[1] == infoPages()[2]);
    EXPECT_TRUE(run->host.pagesShown[2] == infoPages()[3]);
}

TEST(InformationPages, ChartComesBackUnchangedUnderTheRedrawnPanel) {
    // The reference run stops at the chart without opening the pages; both runs type the same
    // date, so their page 0 must match exactly, panel included.
    auto chart = std::make_unique<tidewell_test::TidewellRun>();
    chart->host.type(dateKeys(december9th1992));
    chart->runScreens(Screen::startUp);
    const std::unique_ptr<PagesRun> run = runPages("abcd");
    EXPECT_EQ(run->nextScreen, Screen::menu);
    EXPECT_EQ(run->console.activePageIndex(), 0);
    EXPECT_EQ(run->console.visiblePageIndex(), 0);
    EXPECT_TRUE(run->console.page(0) == chart->console.page(0));
    EXPECT_EQ(run->state.date.day, 9);
    EXPECT_EQ(run->state.date.month, 12);
    EXPECT_EQ(run->state.date.year, 1992);
    // The pages leave nothing behind on page 1.
    EXPECT_TRUE(run->allBlack(1));
}

// A printing run leaves its last chart on page 1, which the pages clear; the chart comes back
// on page 0 with the menu, cell for cell as if its date had been typed.
TEST(InformationPages, AfterAPrintingRunTheChartIsShownAgain) {
    // Counting full moons from 1 March 1990 gives 11 March, 10 April and 9 May, so the last of
    // three printed charts is for 9 May.
    const CivilDate thirdFullMoon{1990, 5, 9};
    auto typed = std::make_unique<tidewell_test::TidewellRun>();
    typed->host.type(dateKeys(thirdFullMoon));
    typed->runScreens(Screen::startUp);

    auto run = std::make_unique<tidewell_test::TidewellRun>();
    run->host.type(dateKeys({1990, 3, 1}) + "P3\nIabcd");
    run->runScreens(Screen::startUp);
    ASSERT_EQ(run->nextScreen, Screen::menu);
    // Makes sure the printing took place; without it the comparison below would say nothing about
    // a chart left on page 1.
    ASSERT_EQ(run->host.printedLines().size(), 3U);
    EXPECT_EQ(run->console.activePageIndex(), 0);
    EXPECT_EQ(run->console.visiblePageIndex(), 0);
    // 9 May is day 31 + 28 + 31 + 30 + 9 = 129 of 1990, which leaves 365 - 129 = 236.
    EXPECT_EQ(run->text(14, 1, 21), " 129th day, 236 left.");
    EXPECT_EQ(run->text(17, 1, 31), " Taurus, The Bull (OK to plant)");
    EXPECT_TRUE(run->console.page(0) == typed->console.page(0));
    EXPECT_TRUE(run->allBlack(1));
}

TEST(InformationPages, CalledDirectlyEndsOnPageZeroInCreditColour) {
    hosts::HeadlessHost host;
    console::Console console{host};
    // No start-up screen runs here, so the test has to select the graphics mode itself before the
    // pages are drawn.
    console.selectGraphicsMode(1, 1);
    // One key for each page. The call isn't wrapped in testkit::runProgram, so the script must
    // hold all the keys it waits for.
    host.type("1234");
    tidewell::showInformationPages(console);
    EXPECT_EQ(console.activePageIndex(), 0);
    EXPECT_EQ(console.visiblePageIndex(), 0);
    // The colour of the credits, written last, stays selected; a caller that draws afterwards has
    // to set its own.
    EXPECT_EQ(console.colour(), 9);
    EXPECT_TRUE(host.scriptEmpty());
}

}  // namespace
