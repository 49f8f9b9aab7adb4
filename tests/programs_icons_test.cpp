// SPDX-License-Identifier: MIT
// The desktop and web icons that make_icons draws from the programs' own pictures: square PNGs
// with an alpha channel, the picture opaque on a transparent background, read back by libpng.

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "testkit/built_program.hpp"

namespace {

struct Rgba {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;
    bool operator==(const Rgba&) const = default;
};

constexpr Rgba transparent{0, 0, 0, 0};
constexpr Rgba black{0, 0, 0, 255};
constexpr Rgba lightCyan{0x55, 0xFF, 0xFF, 255};
constexpr Rgba lightGreen{0x55, 0xFF, 0x55, 255};

struct RgbaImage {
    int widthPx = 0;
    int heightPx = 0;
    std::vector<Rgba> pixels;

    // The pixel at a place given as fractions of the width and the height.
    Rgba at(double x, double y) const {
        return pixels[static_cast<std::size_t>(static_cast<int>(y * heightPx) * widthPx +
                                               static_cast<int>(x * widthPx))];
    }
};

// Any PNG as straight red, green, blue and alpha, by libpng's own conversions.
std::optional<RgbaImage> readAsRgba(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    RgbaImage rgba{static_cast<int>(image.width), static_cast<int>(image.height),
                   std::vector<Rgba>(static_cast<std::size_t>(image.width) * image.height)};
    if (png_image_finish_read(&image, nullptr, rgba.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return rgba;
}

// What a spot of an icon shows, by its place as fractions of the icon's side.
struct Spot {
    const char* what;
    double x;
    double y;
    Rgba colour;
};

constexpr std::array tidewellSpots = {
    Spot{"top left corner", 0.0, 0.0, transparent},
    Spot{"bottom right corner", 0.99, 0.99, transparent},
    Spot{"beside the disc, left", 0.03, 0.5, transparent},
    Spot{"beside the disc, right", 0.97, 0.5, transparent},
    Spot{"the dark half", 0.3, 0.5, black},
    Spot{"the lit half", 0.7, 0.5, lightCyan},
};
constexpr std::array quillmarkSpots = {
    Spot{"top left corner", 0.0, 0.0, transparent},
    Spot{"bottom right corner", 0.99, 0.99, transparent},
    Spot{"left of the panel", 0.1, 0.6, transparent},
    Spot{"inside the panel", 0.3, 0.85, black},
    Spot{"the bar above the panel", 0.55, 0.17, lightGreen},
    Spot{"the bar beside the panel", 0.7, 0.5, lightGreen},
};

class Icons : public testkit::BuiltProgramTest, public testing::WithParamInterface<int> {
  protected:
    Icons() : BuiltProgramTest("make_icons") {}

    void expectSpots(const std::string& program, const auto& spots) {
        const int sizePx = GetParam();
        const std::string name = program + "-" + std::to_string(sizePx) + ".png";
        const std::optional<RgbaImage> icon = readAsRgba(testkit::fileText(dir / name));
        ASSERT_TRUE(icon) << name << " is no PNG";
        EXPECT_EQ(icon->widthPx, sizePx);
        EXPECT_EQ(icon->heightPx, sizePx);
        for (const Spot& spot : spots) {
            const Rgba seen = icon->at(spot.x, spot.y);
            EXPECT_EQ(seen, spot.colour)
                << name << ", " << spot.what << ": " << int(seen.red) << "," << int(seen.green)
                << "," << int(seen.blue) << " alpha " << int(seen.alpha);
        }
    }
};

TEST_P(Icons, ShowThePictureOpaqueOnATransparentBackground) {
    const testkit::ProgramResult result = run({".", std::to_string(GetParam())});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    expectSpots("tidewell", tidewellSpots);
    expectSpots("quillmark", quillmarkSpots);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndWebSizes, Icons, testing::Values(48, 64, 128, 256, 192, 512));

TEST_F(Icons, RefuseASizeOutOfRangeAndAMissingSize) {
    EXPECT_EQ(run({".", "0"}).exitCode, 2);
    EXPECT_EQ(run({".", "1025"}).exitCode, 2);
    EXPECT_EQ(run({"."}).exitCode, 2);
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{});
}

}  // namespace
