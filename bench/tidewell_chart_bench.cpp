// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "hosts/local_time/zone_files.hpp"
#include "tidewell/facts/month_facts.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell/screens/chart.hpp"
#include "tidewell/screens/month_page.hpp"
#include "tidewell_bench_fixture.hpp"

namespace {

// One complete chart drawing for 9 December 1992 into the page buffer; nothing is presented.
// The argument 1 draws it with the true Moon (in Berlin's time, a zone with summer time).
void drawWholeChart(benchmark::State& run) {
    bench::TidewellOn9December1992 screen;
    const tidewell::TrueMoon berlinMoon(*hosts::databaseZone("Europe/Berlin"));
    if (run.range(0) == 1) {
        screen.state.moon = berlinMoon;
    }
    for (auto _ : run) {
        benchmark::DoNotOptimize(tidewell::drawChart(screen.state, screen.console));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(drawWholeChart)->ArgName("trueMoon")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The month page of December 1992 in Berlin, as M shows it: its facts (each day's lit Moon at
// local noon, the phases, eclipses, perigees and apogees) and the drawing, held within twice the
// true Moon's chart.
void drawMonthPage(benchmark::State& run) {
    bench::TidewellOn9December1992 screen;
    const local_time::Zone berlin = *hosts::databaseZone("Europe/Berlin");
    const tidewell::TrueMoon berlinMoon(berlin);
    screen.state.moon = berlinMoon;
    for (auto _ : run) {
        tidewell::drawMonthPage(
            tidewell::monthFactsFor(berlin, 1992, 12, tidewell::Weekday::monday),
            tidewell::View::north, {2026, 12, 22, 12, 0, 0, 0}, screen.console);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(drawMonthPage)->Unit(benchmark::kMicrosecond);

}  // namespace
