// Draws the desktop icons from the programs' own pictures: Tidewell's moon icon and
// Quillmark's result panel for 5000 (a barred V).  Usage: make_icons OUTPUT_DIR [SIZE...]
// Without sizes it writes the 64-pixel tidewell.png and quillmark.png; with them, NAME-SIZE.png
// for each size (the web pages' icons: make_icons web/icons 192 512).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/program_exit.hpp"
#include "hosts/files/png_writer.hpp"
#include "hosts/headless/headless_host.hpp"
#include "quillmark/screen.hpp"
#include "tidewell/title.hpp"

namespace {

constexpr int desktopIconSizePx = 64;
constexpr int largestIconSizePx = 1024;
// A pixel of the 640 x 350 screen shows 350/480 as wide as it is tall on a 4:3 display.
constexpr double pixelHeightToWidth = (480.0 / 350.0);

// The crop scaled to fit a square icon as it looks on the display, centred on black.
std::vector<std::uint8_t> iconFrom(const console::Page& page, const console::PixelRect& crop,
                                   int iconSizePx) {
    const double shownHeight = crop.height * pixelHeightToWidth;
    const double scale = iconSizePx / std::max<double>(crop.width, shownHeight);
    const double offsetX = (iconSizePx - crop.width * scale) / 2;
    const double offsetY = (iconSizePx - shownHeight * scale) / 2;
    std::vector<std::uint8_t> icon(iconSizePx * iconSizePx, 0);
    for (int y = 0; y < iconSizePx; ++y) {
        for (int x = 0; x < iconSizePx; ++x) {
            const int sourceX = static_cast<int>((x - offsetX) / scale);
            const int sourceY = static_cast<int>((y - offsetY) / scale / pixelHeightToWidth);
            if (x >= offsetX && y >= offsetY && sourceX < crop.width && sourceY < crop.height) {
                icon[y * iconSizePx + x] = page.at(crop.x + sourceX, crop.y + sourceY);
            }
        }
    }
    return icon;
}

console::Page tidewellMoon() {
    auto host = std::make_unique<console::HeadlessHost>();
    const auto console = std::make_unique<console::Console>(*host);
    tidewell::TidewellState state;
    tidewell::startUp(state, *console);
    console->placeImage(0, 0, state.moonIcon, console::PlaceMode::copy);
    return console->page(0);
}

console::Page quillmarkResult() {
    auto host = std::make_unique<console::HeadlessHost>();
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
               int iconSizePx) {
    const std::vector<std::uint8_t> icon = iconFrom(page, crop, iconSizePx);
    if (console::writeIndexedPng(path, iconSizePx, iconSizePx, icon, console::defaultPalette)) {
        return true;
    }
    std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
    return false;
}

// Both icons at one size; suffix goes between the name and ".png".
bool writeIcons(const std::string& folder, const std::string& suffix, int iconSizePx) {
    return writeIcon(folder + "/tidewell" + suffix + ".png", tidewellMoon(), {0, 0, 25, 21},
                     iconSizePx) &&
           writeIcon(folder + "/quillmark" + suffix + ".png", quillmarkResult(), {298, 264, 27, 34},
                     iconSizePx);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_DIR [SIZE...]\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (argc == 2) {
        return writeIcons(folder, "", desktopIconSizePx) ? 0 : 1;
    }
    for (int arg = 2; arg < argc; ++arg) {
        const int sizePx = std::atoi(argv[arg]);
        if (sizePx < 1 || sizePx > largestIconSizePx) {
            std::fprintf(stderr, "make_icons: %s is not a size from 1 to %d\n", argv[arg],
                         largestIconSizePx);
            return 2;
        }
        std::string suffix = "-";
        suffix += argv[arg];
        if (!writeIcons(folder, suffix, sizePx)) {
            return 1;
        }
    }
    return 0;
}
