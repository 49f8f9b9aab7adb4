// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "hosts/common/window_picture.hpp"
#include "hosts/headless/headless_host.hpp"

namespace {

// What the window host does with a present, into window pixels in memory: a window of twice
// 640 x 480, as programs open by default.  Only the sending to the display is left out.
class WindowHost : public hosts::HeadlessHost {
  public:
    static constexpr int widthPx = 1280;
    static constexpr int heightPx = 960;

    WindowHost() : picture_(colours(), hosts::PixelScaling::sharp) {}

    void present(const console::Page& page, const console::Palette& palette,
                 const console::PixelRect& changed) override {
        picture_.update(page, palette, changed);
        benchmark::DoNotOptimize(picture_.draw(
            changed, hosts::WindowPixels{window_.data(), widthPx * 4, widthPx, heightPx}));
    }

  private:
    static hosts::HardwarePixels colours() {
        hosts::HardwarePixels colours{};
        for (int colour = 0; colour < console::hardwareColourCount; ++colour) {
            const console::Rgb rgb = console::hardwareColourRgb(colour);
            colours[colour] = 0xFF000000U | (rgb.red << 16U) | (rgb.green << 8U) | rgb.blue;
        }
        return colours;
    }

    hosts::WindowPicture picture_;
    std::vector<std::uint32_t> window_ = std::vector<std::uint32_t>(widthPx * heightPx);
};

struct Screen {
    WindowHost host;
    console::Console console{host};

    Screen() {
        console.selectGraphicsMode();
        console.setColour(14);
        for (int row = 1; row <= console::textRows; ++row) {
            console.printLineAt(row, 1, "The page is full of text, as a chart or a table is.");
        }
        console.present();
    }
};

// A blink or a typed key: one cell changes, and the console finds it by comparing the page
// with the one shown.
void presentOneChangedCell(benchmark::State& run) {
    auto screen = std::make_unique<Screen>();
    char glyph = 'a';
    for (auto _ : run) {
        screen->console.locate(12, 40);
        screen->console.print(std::string(1, glyph));
        glyph = glyph == 'a' ? 'b' : 'a';
        screen->console.present();
    }
}
BENCHMARK(presentOneChangedCell)->Unit(benchmark::kMicrosecond);

// A new chart: every row of the page changes.
void presentWholePage(benchmark::State& run) {
    auto screen = std::make_unique<Screen>();
    int colour = 1;
    for (auto _ : run) {
        screen->console.activePage().pixels.fill(static_cast<std::uint8_t>(colour));
        colour = colour % 15 + 1;
        screen->console.present();
    }
}
BENCHMARK(presentWholePage)->Unit(benchmark::kMicrosecond);

// A pass of a waiting loop in which nothing changed: only the comparison runs.
void presentNothingChanged(benchmark::State& run) {
    auto screen = std::make_unique<Screen>();
    for (auto _ : run) {
        screen->console.present();
    }
}
BENCHMARK(presentNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
