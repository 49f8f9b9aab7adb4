#include <benchmark/benchmark.h>

#include <memory>

#include "console/console.hpp"
#include "console/scripted_host.hpp"
#include "tidewell/chart.hpp"
#include "tidewell/date_entry.hpp"
#include "tidewell/menu.hpp"
#include "tidewell/month_table.hpp"
#include "tidewell/moon_age.hpp"
#include "tidewell/state.hpp"
#include "tidewell/tidewell.hpp"
#include "tidewell/title.hpp"

namespace {

// A state as date entry leaves it for 9 December 1992, with the moon icon captured, and the
// chart with its menu drawn once.
struct ChartOnScreen {
    console::ScriptedHost host;
    console::Console console{host};
    tidewell::TidewellState state;

    ChartOnScreen() {
        tidewell::startUp(state, console);
        state.epochDayCount = tidewell::epochDayCountValue();
        state.year = 1992;
        state.month = 12;
        state.day = 9;
        state.yearText = "1992";
        tidewell::runMonthTable(state, console);
        tidewell::daysInMonthStep(state);
        tidewell::drawChart(state, console);
    }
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
    start.lastKey.assign(1, 'P');
    for (auto _ : run) {
        screen->state = start;
        screen->host.type("100\n");
        tidewell::Screen next = tidewell::Screen::fullMoonStep;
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
