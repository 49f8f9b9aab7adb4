// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "console/console.hpp"
#include "console/ellipse.hpp"
#include "console/enlarged_text.hpp"
#include "console/flood_fill.hpp"
#include "console/image.hpp"
#include "console/lines_boxes.hpp"
#include "console/page.hpp"
#include "hosts/headless/headless_host.hpp"

namespace {

const console::PixelBox wholeScreen = console::wholePageBox;

// A whole-screen fill must stay well under a millisecond or two; the filler is kept from one fill
// to the next, as the console keeps it.
void wholeScreenFill(benchmark::State& state) {
    auto page = std::make_unique<console::Page>();
    console::FloodFiller filler;
    int colour = 1;
    for (auto _ : state) {
        filler.fill(*page, wholeScreen, 320, 175, colour, 15);
        colour = colour % 14 + 1;
        benchmark::DoNotOptimize(page->pixels.data());
    }
}
BENCHMARK(wholeScreenFill);

// The end points lie far off the screen; only the 640 visible pixels may cost anything.
void farOffScreenLine(benchmark::State& state) {
    auto page = std::make_unique<console::Page>();
    for (auto _ : state) {
        console::drawLine(*page, wholeScreen, -100000, -5, 100000, 300, 11);
        console::drawLine(*page, wholeScreen, INT32_MIN, 0, INT32_MAX, 349, 11);
        benchmark::DoNotOptimize(page->pixels.data());
    }
}
BENCHMARK(farOffScreenLine);

void chartCircle(benchmark::State& state) {
    auto page = std::make_unique<console::Page>();
    for (auto _ : state) {
        console::drawEllipse(*page, wholeScreen, 32, 75, console::circleRadii(60, std::nullopt), 0);
        benchmark::DoNotOptimize(page->pixels.data());
    }
}
BENCHMARK(chartCircle);

// The orbit picture places the 25 x 21 moon icon by exclusive-or.
void placeMoonIcon(benchmark::State& state) {
    auto page = std::make_unique<console::Page>();
    std::vector<std::uint16_t> icon(console::imageWords(25, 21));
    console::captureImage(*page, 88, 90, 112, 110, icon);
    for (auto _ : state) {
        console::placeImage(*page, wholeScreen, 400, 250, icon, console::PlaceMode::exclusiveOr);
        benchmark::DoNotOptimize(page->pixels.data());
    }
}
BENCHMARK(placeMoonIcon);

// The title page's big title, 528 x 42 pixels, each through the console's clip and colour
// checks; the menu clock redraws a smaller text of this kind every second.
void enlargedTitle(benchmark::State& state) {
    hosts::HeadlessHost host;
    auto console = std::make_unique<console::Console>(host);
    for (auto _ : state) {
        console::drawEnlargedText(*console, 30, 0, "The Phases of the Moon", 4, 3);
        benchmark::DoNotOptimize(console->page(0).pixels.data());
    }
}
BENCHMARK(enlargedTitle);

}  // namespace
