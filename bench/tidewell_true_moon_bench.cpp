// SPDX-License-Identifier: MIT
// The true Moon's facts: the steps from one full moon to the next that F, P and --full-moons
// take, and the moon day that every chart of the true Moon computes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "calendar/day_serial.hpp"
#include "tidewell/moon/local_moon.hpp"

namespace {

namespace moon = tidewell::true_moon;

// A zone with summer time, as most users have.
void useBerlinTime() {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
}

// 100000 full moons one after the other from 1 March 2026, as --full-moons 100000 walks them.
void fullMoonSteps(benchmark::State& run) {
    useBerlinTime();
    const int count = static_cast<int>(run.range(0));
    for (auto _ : run) {
        std::int64_t day = calendar::dateToDaySerial(1, 3, 2026);
        for (int step = 0; step < count; ++step) {
            day = moon::fullMoonOnOrAfter(day + 1).local.daySerial;
        }
        benchmark::DoNotOptimize(day);
    }
    run.SetItemsProcessed(run.iterations() * count);
}
BENCHMARK(fullMoonSteps)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The moon day and the days to the full moon of one date.
void moonDayOfADate(benchmark::State& run) {
    useBerlinTime();
    std::int64_t day = calendar::dateToDaySerial(9, 12, 1992);
    for (auto _ : run) {
        benchmark::DoNotOptimize(moon::moonDayOn(day));
        benchmark::DoNotOptimize(moon::daysToFullMoonFrom(day));
        ++day;
    }
}
BENCHMARK(moonDayOfADate)->Unit(benchmark::kMicrosecond);

}  // namespace
