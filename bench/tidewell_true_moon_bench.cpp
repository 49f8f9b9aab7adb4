// SPDX-License-Identifier: MIT
// The true Moon's facts: the steps from one full moon to the next that F, P and --full-moons
// take, and the moon day that every chart of the true Moon computes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include "calendar/day_serial.hpp"
#include "hosts/local_time/zone_files.hpp"
#include "tidewell/moon/local_moon.hpp"

namespace {

namespace moon = tidewell::true_moon;

// A zone with summer time, as most users have.
local_time::Zone berlinTime() {
    return *hosts::databaseZone("Europe/Berlin");
}

// 100000 full moons one after the other from 1 March 2026, as --full-moons 100000 walks them.
void fullMoonSteps(benchmark::State& run) {
    const local_time::Zone zone = berlinTime();
    const int count = static_cast<int>(run.range(0));
    for (auto _ : run) {
        std::int64_t day = calendar::dateToDaySerial(1, 3, 2026);
        for (int step = 0; step < count; ++step) {
            day = moon::fullMoonOnOrAfter(zone, day + 1).local.daySerial;
        }
        benchmark::DoNotOptimize(day);
    }
    run.SetItemsProcessed(run.iterations() * count);
}
BENCHMARK(fullMoonSteps)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The moon day and the days to the full moon of one date.
void moonDayOfADate(benchmark::State& run) {
    const local_time::Zone zone = berlinTime();
    std::int64_t day = calendar::dateToDaySerial(9, 12, 1992);
    for (auto _ : run) {
        benchmark::DoNotOptimize(moon::moonDayOn(zone, day));
        benchmark::DoNotOptimize(moon::daysToFullMoonFrom(zone, day));
        ++day;
    }
}
BENCHMARK(moonDayOfADate)->Unit(benchmark::kMicrosecond);

}  // namespace
