#include <benchmark/benchmark.h>

#include "console/console.hpp"
#include "console/scripted_host.hpp"
#include "tidewell/chart.hpp"
#include "tidewell/date_entry.hpp"
#include "tidewell/month_table.hpp"
#include "tidewell/moon_age.hpp"
#include "tidewell/state.hpp"

namespace {

// One complete chart drawing for 9 December 1992 into the page buffer; nothing is presented.
void drawWholeChart(benchmark::State& run) {
    console::ScriptedHost host;
    console::Console console{host};
    tidewell::TidewellState state;
    console.circle(100, 100, 12, 11);
    console.line(100, 91, 100, 109, 11);
    console.floodFill(105, 100, 11, 11);
    console.captureImage(88, 90, 112, 110, state.moonIcon);
    state.epochDayCount = tidewell::epochDayCountValue();
    state.year = 1992;
    state.month = 12;
    state.day = 9;
    state.yearText = "1992";
    tidewell::runMonthTable(state, console);
    tidewell::daysInMonthStep(state);
    for (auto _ : run) {
        benchmark::DoNotOptimize(tidewell::drawChart(state, console));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(drawWholeChart)->Unit(benchmark::kMicrosecond);

}  // namespace
