// SPDX-License-Identifier: MIT
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "console/page.hpp"
#include "console/palette.hpp"
#include "console/text.hpp"
#include "testkit/golden.hpp"

namespace {

using console::Page;
using console::Palette;

// Bands of all 16 colours under a line of text, shown with a changed palette: it covers every
// index and every palette entry the image files must keep.
Page patternPage() {
    Page page;
    // Starts below the first two text rows of 14 pixels, so the bands stay clear of the text in
    // row 1.
    for (int y = 28; y < console::screenHeightPx; ++y) {
        for (int x = 0; x < console::screenWidthPx; ++x) {
            // Bands 40 pixels wide that move on by one colour every 80 lines: pixel (100, 200)
            // gets 2 + 2 = 4.
            page.at(x, y) = static_cast<std::uint8_t>((x / 40 + y / 80) % 16);
        }
    }
    const std::string_view text = "Golden images keep indices and palette";
    for (std::size_t i = 0; i < text.size(); ++i) {
        console::drawCharacterCell(page, 1, static_cast<int>(i) + 2,
                                   static_cast<std::uint8_t>(text[i]),
                                   static_cast<int>(i % 15) + 1);
    }
    return page;
}

Palette patternPalette() {
    Palette palette = console::defaultPalette;
    palette[3] = 62;   // cyan shows as yellow
    palette[14] = 20;  // and yellow as brown, the same colour as attribute 6
    return palette;
}

// Tests that hand over a deliberately wrong picture or an unused name ask this first and skip
// themselves, so that an update run does not store their data as golden images.
bool updatingGoldens() {
    const char* update = std::getenv("UPDATE_GOLDEN");
    return update != nullptr && std::string_view(update) == "1";
}

// Runs a golden comparison that must fail and returns its one failure message.
std::string failureOf(const Page& page, const Palette& palette, const std::string& name) {
    testing::TestPartResultArray results;
    {
        // Failures on this thread go into results only while the reporter lives. The inner block
        // ends it before the size check, so that the ADD_FAILURE below reaches the real test run
        // and is not swallowed.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        testkit::expectMatchesGolden(page, palette, name);
    }
    if (results.size() != 1) {
        ADD_FAILURE() << "expected one failure, got " << results.size();
        return "";
    }
    return results.GetTestPartResult(0).message();
}

// Builds the command the failure message must contain, character for character. The path comes
// from the link /proc/self/exe, so it is that of the running test program, and testName must be
// the name of the calling test in the Golden suite.
std::string updateCommandFor(const std::string& testName) {
    return "UPDATE_GOLDEN=1 " + std::filesystem::read_symlink("/proc/self/exe").string() +
           " --gtest_filter='Golden." + testName + "'";
}

// The next two tests compare altered versions with this same golden image, so a change to
// patternPage or patternPalette needs a new image for all three.
TEST(Golden, APageMatchesItsGolden) {
    testkit::expectMatchesGolden(patternPage(), patternPalette(), "testkit_pattern");
}

TEST(Golden, ADifferentPixelFailsAndLeavesActualAndDiffImages) {
    if (updatingGoldens()) {
        GTEST_SKIP() << "would overwrite the golden image with a wrong page";
    }
    const std::filesystem::path output(TEST_OUTPUT_DIR);
    // Images left by an earlier run would let the exists checks below pass even if this run wrote
    // nothing.
    std::filesystem::remove(output / "testkit_pattern_actual.png");
    std::filesystem::remove(output / "testkit_pattern_diff.png");
    Page page = patternPage();
    // Flips the lowest bit of one pixel, turning colour 4 into 5. With a single wrong pixel, the
    // reported range starts and ends at the same x and y.
    page.at(100, 200) ^= 1;
    const std::string message = failureOf(page, patternPalette(), "testkit_pattern");
    EXPECT_NE(message.find("1 pixels differ, within x 100-100, y 200-200"), std::string::npos)
        << message;
    EXPECT_NE(message.find(updateCommandFor("ADifferentPixelFailsAndLeavesActualAndDiffImages")),
              std::string::npos)
        << message;
    EXPECT_TRUE(std::filesystem::exists(output / "testkit_pattern_actual.png"));
    EXPECT_TRUE(std::filesystem::exists(output / "testkit_pattern_diff.png"));
}

TEST(Golden, ADifferentPaletteFails) {
    if (updatingGoldens()) {
        GTEST_SKIP() << "would overwrite the golden image with a wrong palette";
    }
    Palette palette = patternPalette();
    // The golden image has 20 here, which is #AA5500; 62 is #FFFF55. The message names the colour
    // of the page under test first and the golden one second.
    palette[14] = 62;
    const std::string message = failureOf(patternPage(), palette, "testkit_pattern");
    EXPECT_NE(message.find("attribute 14: #FFFF55 here, #AA5500 golden"), std::string::npos)
        << message;
    // The indices are untouched, so a change of palette alone must not be reported as differing
    // pixels.
    EXPECT_EQ(message.find("pixels differ"), std::string::npos) << message;
}

TEST(Golden, AMissingGoldenFailsWithTheUpdateCommand) {
    if (updatingGoldens()) {
        GTEST_SKIP() << "would write a golden image nothing else uses";
    }
    // The name must stay without a golden image, or the comparison would report something else
    // than a missing file.
    const std::string message = failureOf(patternPage(), patternPalette(), "testkit_no_such_page");
    EXPECT_NE(message.find("No readable golden image"), std::string::npos) << message;
    EXPECT_NE(message.find(updateCommandFor("AMissingGoldenFailsWithTheUpdateCommand")),
              std::string::npos)
        << message;
}

TEST(Golden, WriteOutputPngWritesIntoTheOutputFolder) {
    const std::string path =
        testkit::writeOutputPng(patternPage(), patternPalette(), "testkit_output");
    // Compares the parent folder rather than the whole path, leaving the file's name to
    // writeOutputPng.
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(TEST_OUTPUT_DIR));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

}  // namespace
