// SPDX-License-Identifier: MIT
#include "hosts/files/screenshot.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/keys.hpp"
#include "console/page.hpp"
#include "console/palette.hpp"
#include "console/program_exit.hpp"
#include "hosts/common/window_picture.hpp"
#include "hosts/headless/headless_host.hpp"
#include "testkit/png_reader.hpp"
#include "testkit/scratch_dir.hpp"

namespace {

using console::Console;
using console::KeyEvent;
using console::LocalTime;
using console::Page;
using console::Palette;
using hosts::HeadlessHost;

// Five seconds past noon, which file names show as 20261222-120005. The seventh field never
// reaches the name.
constexpr LocalTime noonOfTheTwentySecond{2026, 12, 22, 12, 0, 5, 0};

// A console whose screenshot key notes each picture it is handed.
struct WatchedConsole {
    // Must stay declared before console, which is built from it: members are initialised in order
    // of declaration and destroyed in reverse.
    HeadlessHost host;
    Console console{host};
    std::vector<Page> pictures;
    std::vector<Palette> palettes;

    WatchedConsole() {
        // The hook captures this, so the object must stay where it was built; the tests make it on
        // the heap and use it in place. Page and palette arrive by reference and are copied here,
        // so later drawing cannot alter a noted picture.
        console.setScreenshotHook([this](const Page& page, const Palette& palette) {
            pictures.push_back(page);
            palettes.push_back(palette);
        });
    }
};

TEST(ScreenshotKey, ReadKeyFindsNoKeyAndTheHookHasTheVisiblePage) {
    auto watched = std::make_unique<WatchedConsole>();
    Console& console = watched->console;
    console.setPages(1, 0);
    console.fillBox(0, 0, 9, 9, 12);  // on page 1, which is not shown
    // Set before the key press, so that the comparison at the end covers a palette the program has
    // changed.
    console.setPalette(4, 63);
    watched->host.press(console::scan::f12).type("a");
    // F12 is used up by this call, which returns the same empty string as when no key waits. The
    // "a" stays queued for the next call.
    EXPECT_EQ(console.readKey(), "");
    EXPECT_EQ(console.readKey(), "a");
    ASSERT_EQ(watched->pictures.size(), 1u);
    // The box makes page 1 differ from page 0, so this fails if the hook is handed the page being
    // drawn on.
    EXPECT_EQ(watched->pictures[0], console.page(0));
    EXPECT_EQ(watched->palettes[0], console.palette());
}

TEST(ScreenshotKey, WaitKeyGoesOnToTheNextKey) {
    auto watched = std::make_unique<WatchedConsole>();
    // Neither F12 ends the wait, yet each takes its own picture before the x is returned.
    watched->host.press(console::scan::f12).press(console::scan::f12).type("x");
    EXPECT_EQ(watched->console.waitKey(), 'x');
    EXPECT_EQ(watched->pictures.size(), 2u);
}

TEST(ScreenshotKey, LineInputTakesTheLineWithoutIt) {
    auto watched = std::make_unique<WatchedConsole>();
    Console& console = watched->console;
    console.setColour(14);
    watched->host.type("12").press(console::scan::f12).type("3\n");
    EXPECT_EQ(console.inputLine("Number: ", console::PromptForm::asGiven), "123");
    ASSERT_EQ(watched->pictures.size(), 1u);
    // The picture shows the line as far as it was typed.
    Console reference(watched->host);
    reference.setColour(14);
    reference.print("Number: 12");
    const Page& picture = watched->pictures[0];
    // Ten characters, "Number: " and "12", at 8 pixels each make 80 columns. Nothing to the right
    // of them or below row 11 is compared.
    for (int yPx = 0; yPx < 12; ++yPx) {
        for (int xPx = 0; xPx < 8 * 10; ++xPx) {
            ASSERT_EQ(picture.at(xPx, yPx), reference.page(0).at(xPx, yPx)) << xPx << "," << yPx;
        }
    }
}

TEST(ScreenshotKey, WithoutAHookTheProgramGetsTheKey) {
    HeadlessHost host;
    auto console = std::make_unique<Console>(host);
    host.press(console::scan::f12);
    // The length is given because the string starts with a zero byte; without it the constructor
    // would stop there and compare against an empty string.
    EXPECT_EQ(console->readKey(), std::string("\0\x86", 2));
}

TEST(Screenshot, FileNameTellsTheProgramAndTheTime) {
    EXPECT_EQ(hosts::screenshotFileName("tidewell", noonOfTheTwentySecond),
              "tidewell-20261222-120005.png");
    // The year is padded to four digits and the other fields to two, so 987 becomes 0987.
    EXPECT_EQ(hosts::screenshotFileName("quillmark", LocalTime{987, 3, 4, 5, 6, 7, 99}),
              "quillmark-09870304-050607.png");
}

TEST(Screenshot, SavesTheFramePictureAndSaysWhere) {
    testkit::ScratchDir dir;
    Page page;
    page.at(0, 0) = 14;
    page.at(639, 349) = 4;
    Palette palette = console::defaultPalette;
    palette[4] = 36;
    std::ostringstream messages;
    const auto saved = hosts::saveScreenshot({"tidewell", 2, dir.path()}, noonOfTheTwentySecond,
                                             page, palette, messages);
    const std::filesystem::path expected = dir / "tidewell-20261222-120005.png";
    ASSERT_EQ(saved, expected);
    EXPECT_EQ(messages.str(), "tidewell: screen saved as " + expected.string() + "\n");
    const std::optional<testkit::IndexedImage> image = testkit::readIndexedPng(expected);
    ASSERT_TRUE(image);
    const hosts::FramePicture picture = hosts::framePicture(page, 2);
    // Scale 2 doubles a 640 x 480 frame, not the page's own 350 rows.
    EXPECT_EQ(image->widthPx, 1280);
    EXPECT_EQ(image->heightPx, 960);
    // The file's indices are page attributes; the palette's choice of hardware colour shows only
    // in the colour table, checked below.
    EXPECT_EQ(image->indices, picture.attributes);
    ASSERT_GE(image->colours.size(), 5u);
    EXPECT_EQ(image->colours[4], console::hardwareColourRgb(36));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"tidewell-20261222-120005.png"});
}

// Pictures of one second, as when F12 is pressed twice in it, each get a name of their own;
// a name that anything has, a dangling link too, is passed over.
TEST(Screenshot, ALaterPictureOfTheSameSecondKeepsTheEarlierOnes) {
    testkit::ScratchDir dir;
    // The link takes the -3 name, so the three saves get the plain name, -2 and -4.
    std::filesystem::create_symlink("nowhere.png", dir / "tidewell-20261222-120005-3.png");
    std::ostringstream messages;
    std::vector<std::string> saved;
    for (int colour : {1, 2, 4}) {
        Page page;
        page.at(0, 0) = static_cast<std::uint8_t>(colour);
        const auto path = hosts::saveScreenshot({"tidewell", 1, dir.path()}, noonOfTheTwentySecond,
                                                page, console::defaultPalette, messages);
        ASSERT_TRUE(path);
        saved.push_back(path->filename().string());
        const std::optional<testkit::IndexedImage> image = testkit::readIndexedPng(*path);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->indices[0], colour);
    }
    EXPECT_EQ(saved, (std::vector<std::string>{"tidewell-20261222-120005.png",
                                               "tidewell-20261222-120005-2.png",
                                               "tidewell-20261222-120005-4.png"}));
    // Writing through the link would have created its target.
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere.png"));
    EXPECT_NE(messages.str().find("saved as " + (dir / saved[2]).string()), std::string::npos);
}

TEST(Screenshot, AFolderThatCannotBeWrittenGetsAMessageOnly) {
    testkit::ScratchDir dir;
    // The temporary stream closes at the end of this statement, leaving a plain file where a
    // folder is wanted. The save then fails whatever permissions the user running the test has.
    std::ofstream(dir / "plain-file") << "not a folder";
    std::ostringstream messages;
    const auto saved =
        hosts::saveScreenshot({"quillmark", 1, dir / "plain-file"}, noonOfTheTwentySecond, Page{},
                              console::defaultPalette, messages);
    EXPECT_EQ(saved, std::nullopt);
    EXPECT_EQ(messages.str(), "quillmark: cannot save the screen as " +
                                  (dir / "plain-file" / "quillmark-20261222-120005.png").string() +
                                  ": Not a directory\n");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"plain-file"});
}

TEST(Screenshot, TheKeySavesUnderTheHostClocksTime) {
    testkit::ScratchDir dir;
    HeadlessHost host;
    host.setLocalTime(noonOfTheTwentySecond);
    auto console = std::make_unique<Console>(host);
    std::ostringstream messages;
    hosts::installScreenshotKey(*console, {"tidewell", 1, dir.path()}, messages);
    // The idle time moves the host's clock on by 2000 milliseconds, from 12:00:05 to 12:00:07. The
    // name below therefore shows that the time is read at the key press, not when the key is
    // installed.
    host.idle(2000).press(console::scan::f12);
    EXPECT_EQ(console->readKey(), "");
    EXPECT_EQ(console->readKey(), "");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"tidewell-20261222-120007.png"});
    EXPECT_NE(messages.str().find("screen saved as"), std::string::npos);
}

}  // namespace
