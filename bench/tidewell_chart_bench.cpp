#include <benchmark/benchmark.h>

#include "console/console.hpp"
#include "console/scripted_host.hpp"
#include "tidewell/chart.hpp"
#include "tidewell/date_entry.hpp"
#include "tidewell/month_table.hpp"
#include "tidewell/moon_age.hpp"
#include "tidewell/state.hpp"
#include "tidewell/title.hpp"

namespace {

// One complete chart drawing for 9 December 1992 into the page buffer; nothing is presented.
void drawWholeChart(benchmark::State& run) {
    console::ScriptedHost host;
    console::Console console{host};
    tidewell::TidewellState state;
    tidewell::startUp(state, console);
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
