#include "console/window_picture.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "console/page.hpp"

namespace {

using console::FramePicture;
using console::Page;
using console::screenHeightPx;
using console::screenWidthPx;

// Each pixel's colour tells where it came from: its page column's last bit and its row's.
Page numberedPage() {
    Page page;
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
            page.at(xPx, yPx) = static_cast<std::uint8_t>((xPx % 2) * 8 + yPx % 8);
        }
    }
    return page;
}

// The page row each frame row shows, read back from a picture of a page whose rows are
// numbered in their colours (column 0 keeps the row number's low bits).
std::vector<int> pageRowsShown(const FramePicture& picture, const std::vector<int>& rowColours) {
    std::vector<int> rows;
    int pageRow = 0;
    for (int frameRow = 0; frameRow < picture.heightPx; ++frameRow) {
        const int colour = picture.attributes[static_cast<std::size_t>(frameRow) * picture.widthPx];
        while (pageRow < screenHeightPx && rowColours[pageRow] != colour) {
            ++pageRow;
        }
        rows.push_back(pageRow);
    }
    return rows;
}

class FramePictureAtScale : public testing::TestWithParam<int> {};

TEST_P(FramePictureAtScale, IsTheFourThreeFrameAtThatScale) {
    const int scale = GetParam();
    const FramePicture picture = console::framePicture(Page{}, scale);
    EXPECT_EQ(picture.widthPx, 640 * scale);
    EXPECT_EQ(picture.heightPx, 480 * scale);
    EXPECT_EQ(picture.attributes.size(), static_cast<std::size_t>(640 * scale) * 480 * scale);
}

TEST_P(FramePictureAtScale, EachPagePixelIsABlockOfWholeFramePixels) {
    const int scale = GetParam();
    const Page page = numberedPage();
    const FramePicture picture = console::framePicture(page, scale);
    // Rows change colour from one page row to the next (8 rows repeat), so the row a frame row
    // shows can be followed down the picture.
    std::vector<int> rowColours(screenHeightPx);
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        rowColours[yPx] = page.at(0, yPx);
    }
    const std::vector<int> rows = pageRowsShown(picture, rowColours);
    std::vector<int> framesPerRow(screenHeightPx, 0);
    for (const int row : rows) {
        ASSERT_LT(row, screenHeightPx) << "a frame row shows no page row in order";
        ++framesPerRow[row];
    }
    // 480 frame rows over 350 page rows: every page row shows, each in 1 or 2 rows at scale 1.
    const int fewest = 480 * scale / 350;
    for (int yPx = 0; yPx < screenHeightPx; ++yPx) {
        EXPECT_GE(framesPerRow[yPx], fewest) << "page row " << yPx;
        EXPECT_LE(framesPerRow[yPx], fewest + 1) << "page row " << yPx;
    }
    for (int frameRow = 0; frameRow < picture.heightPx; frameRow += 37) {
        for (int xPx = 0; xPx < picture.widthPx; ++xPx) {
            ASSERT_EQ(
                picture.attributes[static_cast<std::size_t>(frameRow) * picture.widthPx + xPx],
                page.at(xPx / scale, rows[frameRow]))
                << "frame pixel " << xPx << ", " << frameRow;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FramePictureAtScale, testing::Values(1, 2, 3, 8),
                         [](const testing::TestParamInfo<int>& info) {
                             return "scale" + std::to_string(info.param);
                         });

TEST(FramePicture, TopAndBottomRowsShowThePageEdges) {
    Page page;
    for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
        page.at(xPx, 0) = 9;
        page.at(xPx, screenHeightPx - 1) = 12;
    }
    const FramePicture picture = console::framePicture(page, 2);
    EXPECT_EQ(picture.attributes.front(), 9);
    EXPECT_EQ(picture.attributes.back(), 12);
}

}  // namespace
