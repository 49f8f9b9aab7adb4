#include <benchmark/benchmark.h>

#include "tidewell/chart.hpp"
#include "tidewell_bench_fixture.hpp"

namespace {

// One complete chart drawing for 9 December 1992 into the page buffer; nothing is presented.
void drawWholeChart(benchmark::State& run) {
    bench::TidewellOn9December1992 screen;
    for (auto _ : run) {
        benchmark::DoNotOptimize(tidewell::drawChart(screen.state, screen.console));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(drawWholeChart)->Unit(benchmark::kMicrosecond);

}  // namespace
