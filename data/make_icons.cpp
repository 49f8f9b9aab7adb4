// SPDX-License-Identifier: MIT
// Draws the icons from the programs' own pictures: Tidewell's moon icon and Quillmark's result
// panel for 5000 (a barred V), as NAME-SIZE.png for each size, on a transparent background;
// a size given as maskable-SIZE makes NAME-maskable-SIZE.png, the picture on black kept inside
// the circle that a launcher's mask leaves whole.  Usage: make_icons OUTPUT_DIR SIZE...  (the
// desktop's: 48 64 128 256; the web pages': make_icons web/icons 192 512 maskable-512).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/program_exit.hpp"
#include "hosts/files/png_writer.hpp"
#include "hosts/headless/headless_host.hpp"
#include "quillmark/screen.hpp"
#include "tidewell/screens/title.hpp"

namespace {

constexpr int largestIconSizePx = 1024;
// A pixel of the 640 x 350 screen shows 350/480 as wide as it is tall on a 4:3 display.
constexpr double pixelHeightToWidth = (480.0 / 350.0);
constexpr std::uint8_t backgroundAttribute = 0;
// A mask may cut away everything outside the centred circle of 80% of the icon's width.
constexpr double maskSafeDiameter = 0.8;
constexpr std::string_view maskablePrefix = "maskable-";

// A maskable icon fills its square: the launcher's mask, not the icon, gives its outline.
enum class IconShape { transparent, maskable };

// Which pixels of the crop are background: the black ones that the crop's edge reaches without
// crossing a drawn line (steps to the four neighbours), so black enclosed by the picture, such
// as the moon's dark half, stays black.
std::vector<bool> backgroundOf(const console::Page& page, const console::PixelRect& crop) {
    std::vector<bool> background(static_cast<std::size_t>(crop.width * crop.height), false);
    std::vector<std::pair<int, int>> pending;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= crop.width || y >= crop.height) {
            return;
        }
        const auto index = static_cast<std::size_t>(y * crop.width + x);
        if (!background[index] && page.at(crop.x + x, crop.y + y) == backgroundAttribute) {
            background[index] = true;
            pending.emplace_back(x, y);
        }
    };
    for (int x = 0; x < crop.width; ++x) {
        reach(x, 0);
        reach(x, crop.height - 1);
    }
    for (int y = 0; y < crop.height; ++y) {
        reach(0, y);
        reach(crop.width - 1, y);
    }
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        reach(x + 1, y);
        reach(x - 1, y);
        reach(x, y + 1);
        reach(x, y - 1);
    }
    return background;
}

// The crop scaled to fit a square icon as it looks on the display, centred, as red, green, blue
// and alpha bytes: the background and the margins transparent, or black for a maskable icon,
// whose crop has its corners inside the circle that every mask keeps.
std::vector<std::uint8_t> iconFrom(const console::Page& page, const console::PixelRect& crop,
                                   int iconSizePx, IconShape shape) {
    const std::vector<bool> background = backgroundOf(page, crop);
    const double shownHeight = crop.height * pixelHeightToWidth;
    const double scale = shape == IconShape::maskable
                             ? maskSafeDiameter * iconSizePx / std::hypot(crop.width, shownHeight)
                             : iconSizePx / std::max<double>(crop.width, shownHeight);
    const double offsetX = (iconSizePx - crop.width * scale) / 2;
    const double offsetY = (iconSizePx - shownHeight * scale) / 2;
    std::vector<std::uint8_t> icon(static_cast<std::size_t>(iconSizePx * iconSizePx) * 4, 0);
    if (shape == IconShape::maskable) {
        for (std::size_t alpha = 3; alpha < icon.size(); alpha += 4) {
            icon[alpha] = 255;
        }
    }
    for (int y = 0; y < iconSizePx; ++y) {
        for (int x = 0; x < iconSizePx; ++x) {
            const int sourceX = static_cast<int>((x - offsetX) / scale);
            const int sourceY = static_cast<int>((y - offsetY) / scale / pixelHeightToWidth);
            if (x < offsetX || y < offsetY || sourceX >= crop.width || sourceY >= crop.height ||
                background[static_cast<std::size_t>(sourceY * crop.width + sourceX)]) {
                continue;
            }
            const console::Rgb rgb = console::attributeRgb(
                console::defaultPalette, page.at(crop.x + sourceX, crop.y + sourceY));
            const auto pixel = icon.begin() + (y * iconSizePx + x) * 4;
            *pixel = rgb.red;
            *(pixel + 1) = rgb.green;
            *(pixel + 2) = rgb.blue;
            *(pixel + 3) = 255;
        }
    }
    return icon;
}

console::Page tidewellMoon() {
    auto host = std::make_unique<hosts::HeadlessHost>();
    const auto console = std::make_unique<console::Console>(*host);
    tidewell::TidewellState state;
    tidewell::startUp(state, *console);
    console->placeImage(0, 0, state.moonIcon, console::PlaceMode::copy);
    return console->page(0);
}

console::Page quillmarkResult() {
    auto host = std::make_unique<hosts::HeadlessHost>();
    host->type("5000\r");
    const auto console = std::make_unique<console::Console>(*host);
    try {
        quillmark::runQuillmark(*console);
    } catch (const console::ProgramExit&) {
        // The script ran dry at the next prompt, with the result on screen.
    }
    return console->page(0);
}

bool writeIcon(const std::string& path, const console::Page& page, const console::PixelRect& crop,
               int iconSizePx, IconShape shape) {
    if (hosts::writePngBytes(path, hosts::encodeRgbaPng(iconSizePx, iconSizePx,
                                                        iconFrom(page, crop, iconSizePx, shape)))
            .ok()) {
        return true;
    }
    std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
    return false;
}

// Both icons at one size, as NAME-SIZE.png or NAME-maskable-SIZE.png.
bool writeIcons(const std::string& folder, int iconSizePx, IconShape shape) {
    const auto path = [&](const char* name) {
        std::string text = folder;
        text.append("/").append(name).append("-");
        if (shape == IconShape::maskable) {
            text.append(maskablePrefix);
        }
        text.append(std::to_string(iconSizePx));
        return text.append(".png");
    };
    return writeIcon(path("tidewell"), tidewellMoon(), {0, 0, 25, 21}, iconSizePx, shape) &&
           writeIcon(path("quillmark"), quillmarkResult(), {298, 264, 27, 34}, iconSizePx, shape);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_DIR SIZE...\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (int arg = 2; arg < argc; ++arg) {
        const std::string_view given = argv[arg];
        const IconShape shape =
            given.starts_with(maskablePrefix) ? IconShape::maskable : IconShape::transparent;
        const int sizePx =
            std::atoi(shape == IconShape::maskable ? argv[arg] + maskablePrefix.size() : argv[arg]);
        if (sizePx < 1 || sizePx > largestIconSizePx) {
            std::fprintf(stderr, "make_icons: %s is not a size from 1 to %d\n", argv[arg],
                         largestIconSizePx);
            return 2;
        }
        if (!writeIcons(folder, sizePx, shape)) {
            return 1;
        }
    }
    return 0;
}
