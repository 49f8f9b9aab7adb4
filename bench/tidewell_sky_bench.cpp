// SPDX-License-Identifier: MIT
// The sky of a place in the user's time zone: a century of --moon-times days, and the facts of
// one date as --facts and the sky page take them.

#include <benchmark/benchmark.h>

#include <cstdint>
#include "calendar/day_serial.hpp"
#include "hosts/local_time/zone_files.hpp"
#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/moon/place.hpp"

namespace {

local_time::Zone sydneyTime() {
    return *hosts::databaseZone("Australia/Sydney");
}

// 36500 days from 1 March 2026, as --moon-times 36500 computes them before writing any.
void aCenturyOfMoonTimes(benchmark::State& run) {
    const local_time::Zone zone = sydneyTime();
    const tidewell::ObserverPlace sydney = *tidewell::placeOfZone("Australia/Sydney");
    const std::int64_t first = calendar::dateToDaySerial(1, 3, 2026);
    for (auto _ : run) {
        tidewell::SkyDays days(sydney, zone, tidewell::TwilightSearch::none);
        for (std::int64_t day = first; day < first + 36500; ++day) {
            benchmark::DoNotOptimize(days.dayOf(day));
        }
    }
    run.SetItemsProcessed(run.iterations() * 36500);
}
BENCHMARK(aCenturyOfMoonTimes)->Unit(benchmark::kMillisecond);

void factsOfADateInSydney(benchmark::State& run) {
    const local_time::Zone zone = sydneyTime();
    const auto sydney = tidewell::placeOfZone("Australia/Sydney");
    const std::int64_t day = calendar::dateToDaySerial(3, 3, 2026);
    for (auto _ : run) {
        benchmark::DoNotOptimize(tidewell::skyFactsFor(zone, sydney, day));
    }
}
BENCHMARK(factsOfADateInSydney)->Unit(benchmark::kMicrosecond);

}  // namespace
