// SPDX-License-Identifier: MIT
#include "testkit/golden.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "hosts/files/png_writer.hpp"
#include "testkit/png_reader.hpp"

namespace testkit {

namespace {

using console::Page;
using console::Palette;
using console::Rgb;

// Creates the folder on each call, so callers can write into it at once; an existing folder is
// left as it is.
std::filesystem::path outputDir() {
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    return TEST_OUTPUT_DIR;
}

std::string updateHint() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info, and the filter becomes "*", which selects
    // every test.
    std::string filter =
        test == nullptr ? "*" : std::string(test->test_suite_name()) + "." + test->name();
    // With an error code, a failed look at /proc does not throw; the hint then shows a placeholder
    // for the path.
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    return "After looking at the images, update the golden image with:\n  UPDATE_GOLDEN=1 " +
           (error ? std::string("<test binary>") : binary.string()) + " --gtest_filter='" + filter +
           "'";
}

// The attributes whose colours differ from the golden image's palette, one line each.
std::string paletteDifferences(const Palette& palette, const IndexedImage& golden) {
    std::ostringstream differences;
    for (int attribute = 0; attribute < console::attributeCount; ++attribute) {
        const Rgb here = console::attributeRgb(palette, attribute);
        // A golden palette with fewer colours than attributeCount gives nullopt here. That never
        // equals a colour, so the attribute is listed as missing. Golden colours past
        // attributeCount are not compared.
        const std::optional<Rgb> there = attribute < static_cast<int>(golden.colours.size())
                                             ? std::optional<Rgb>(golden.colours[attribute])
                                             : std::nullopt;
        if (there != here) {
            // Attribute 5 with red 170, green 0 and blue 85 starts its line with "  attribute 5:
            // #AA0055 here, ".
            char line[80];
            std::snprintf(line, sizeof line, "  attribute %d: #%02X%02X%02X here, ", attribute,
                          here.red, here.green, here.blue);
            differences << line;
            if (there) {
                std::snprintf(line, sizeof line, "#%02X%02X%02X golden\n", there->red, there->green,
                              there->blue);
                differences << line;
            } else {
                differences << "missing in the golden image\n";
            }
        }
    }
    return differences.str();
}

// Black where both agree on 0, dark grey where they agree on another colour, light red where
// they differ.
Page diffPage(const Page& page, const IndexedImage& golden) {
    constexpr std::uint8_t darkGrey = 8;
    constexpr std::uint8_t lightRed = 12;
    Page diff;
    // One index serves both images, which works because the caller has checked that the golden
    // image has the size of a page.
    for (std::size_t i = 0; i < diff.pixels.size(); ++i) {
        if (page.pixels[i] != golden.indices[i]) {
            diff.pixels[i] = lightRed;
        } else if (page.pixels[i] != 0) {
            diff.pixels[i] = darkGrey;
        }
    }
    return diff;
}

// Where the pixels differ: how many and their bounding box, or "" when none do.
std::string pixelDifferences(const Page& page, const IndexedImage& golden) {
    int count = 0;
    // The box starts inside out, so the first differing pixel sets all four sides: a lone one at
    // (5, 7) gives x 5-5, y 7-7.
    int left = console::screenWidthPx;
    int top = console::screenHeightPx;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < console::screenHeightPx; ++y) {
        for (int x = 0; x < console::screenWidthPx; ++x) {
            if (page.at(x, y) != golden.indices[y * console::screenWidthPx + x]) {
                ++count;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (count == 0) {
        return "";
    }
    std::ostringstream text;
    text << "  " << count << " pixels differ, within x " << left << "-" << right << ", y " << top
         << "-" << bottom << "\n";
    return text.str();
}

}  // namespace

std::filesystem::path goldenImagePath(const std::string& name) {
    return std::filesystem::path(GOLDEN_DIR) / (name + ".png");
}

// A failed write fails the test but does not stop it, and the path is returned either way.
std::string writeOutputPng(const Page& page, const Palette& palette, const std::string& name) {
    const std::string path = (outputDir() / (name + ".png")).string();
    EXPECT_TRUE(hosts::writePagePng(path, page, palette)) << "cannot write " << path;
    return path;
}

void expectMatchesGolden(const Page& page, const Palette& palette, const std::string& name) {
    const std::filesystem::path goldenPath = goldenImagePath(name);
    const char* update = std::getenv("UPDATE_GOLDEN");
    // Only the exact value 1 writes the golden image; UPDATE_GOLDEN=0 or an empty value compares
    // as usual.
    if (update != nullptr && std::string_view(update) == "1") {
        std::filesystem::create_directories(GOLDEN_DIR);
        EXPECT_TRUE(hosts::writePagePng(goldenPath.string(), page, palette))
            << "cannot write " << goldenPath;
        // Nothing is compared in this mode, so the check passes whenever the file could be
        // written.
        return;
    }

    // A missing file and one that is not an indexed PNG are treated alike: the page is written out
    // for a look, and the hint tells how to make it the golden image.
    const std::optional<IndexedImage> golden = readIndexedPng(goldenPath);
    if (!golden) {
        const std::string actual = writeOutputPng(page, palette, name + "_actual");
        ADD_FAILURE() << "No readable golden image " << goldenPath << "\n"
                      << "  this run's picture: " << actual << "\n"
                      << updateHint();
        return;
    }
    // This has to come before pixelDifferences and diffPage, which index the golden image by the
    // page's width and height and would run past a smaller one.
    if (golden->widthPx != console::screenWidthPx || golden->heightPx != console::screenHeightPx) {
        ADD_FAILURE() << "The golden image " << goldenPath << " is " << golden->widthPx << " x "
                      << golden->heightPx << ", not a page\n"
                      << updateHint();
        return;
    }
    // The indices and the palette are compared apart, so a page with equal pixels still fails when
    // one of its colours has changed.
    const std::string differences =
        pixelDifferences(page, *golden) + paletteDifferences(palette, *golden);
    if (differences.empty()) {
        return;
    }
    const std::string actual = writeOutputPng(page, palette, name + "_actual");
    // The marks are drawn in defaultPalette, so a changed palette in the page cannot alter their
    // colours. When only the palette differs, this picture has no red in it.
    const std::string diff =
        writeOutputPng(diffPage(page, *golden), console::defaultPalette, name + "_diff");
    ADD_FAILURE() << "The page differs from the golden image " << goldenPath << ":\n"
                  << differences << "  actual: " << actual << "\n  diff (red = different): " << diff
                  << "\n"
                  << updateHint();
}

}  // namespace testkit
