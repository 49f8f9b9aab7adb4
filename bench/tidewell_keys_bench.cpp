// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <memory>

#include "tidewell/screens/chart.hpp"
#include "tidewell/screens/menu.hpp"
#include "tidewell/screens/tidewell.hpp"
#include "tidewell_bench_fixture.hpp"

namespace {

// The chart of 9 December 1992 with its menu drawn once.
struct ChartOnScreen : bench::TidewellOn9December1992 {
    ChartOnScreen() { tidewell::drawChart(state, console); }
};

// N pressed in the key loop: the day step, the whole chart for the new date, then the panel
// and the clock again and one pass of the loop that shows the picture (a frame time later).
void keyToNewChart(benchmark::State& run) {
    auto screen = std::make_unique<ChartOnScreen>();
    for (auto _ : run) {
        screen->host.idle(16).type("n");
        tidewell::Screen next = tidewell::menuPanel(screen->state, screen->console);
        next = tidewell::runScreen(next, screen->state, screen->console);
        benchmark::DoNotOptimize(next);
    }
    run.counters["presented"] =
        benchmark::Counter(screen->host.presentCount(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(keyToNewChart)->Unit(benchmark::kMicrosecond);

// P answered with 100: the question, 100 list lines and 100 charts, each one presented, until
// the menu of the last full moon.
void printHundredFullMoons(benchmark::State& run) {
    auto screen = std::make_unique<ChartOnScreen>();
    tidewell::TidewellState start = screen->state;
    for (auto _ : run) {
        screen->state = start;
        screen->host.type("100\n");
        tidewell::Screen next = tidewell::Screen::printFullMoons;
        while (next != tidewell::Screen::menu) {
            next = tidewell::runScreen(next, screen->state, screen->console);
        }
        benchmark::DoNotOptimize(next);
    }
    run.counters["lines"] =
        benchmark::Counter(static_cast<double>(screen->host.printedLines().size()),
                           benchmark::Counter::kAvgIterations);
    run.counters["presented"] =
        benchmark::Counter(screen->host.presentCount(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(printHundredFullMoons)->Unit(benchmark::kMillisecond);

}  // namespace
