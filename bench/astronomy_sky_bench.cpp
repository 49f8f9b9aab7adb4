// SPDX-License-Identifier: MIT
// The sky for a place: the Moon's place, a local day's rise, transit and set of the Moon and
// the Sun, and the lit disk with the next lunar eclipse, as the facts of a date ask for them.

#include <benchmark/benchmark.h>

#include "astronomy/illumination.hpp"
#include "astronomy/julian_day.hpp"
#include "astronomy/lunar_eclipse.hpp"
#include "astronomy/moon_position.hpp"
#include "astronomy/rise_set.hpp"
#include "astronomy/sun_position.hpp"

namespace {

using namespace astronomy;

constexpr Place sydney{-33.87, 151.21};
// Local midnight of 3 March 2026 in Sydney (UTC+11), in UT.
constexpr double dayStartJdUT = julianDayOfDate(2026, 3, 3.0) - 11.0 / 24;
constexpr double deltaTSeconds = 69.2;

void moonPlaceAtAnInstant(benchmark::State& run) {
    double jdTT = 2461102.5;
    for (auto _ : run) {
        benchmark::DoNotOptimize(moonApparent(jdTT));
        jdTT += 0.01;
    }
}
BENCHMARK(moonPlaceAtAnInstant);

void moonEventsOfALocalDay(benchmark::State& run) {
    for (auto _ : run) {
        benchmark::DoNotOptimize(moonEvents(sydney, dayStartJdUT, dayStartJdUT + 1, deltaTSeconds));
    }
}
BENCHMARK(moonEventsOfALocalDay)->Unit(benchmark::kMicrosecond);

// Everything the facts of a place and a date need from the sky.
void factsOfAPlaceAndADate(benchmark::State& run) {
    for (auto _ : run) {
        const SkyEvents moon = moonEvents(sydney, dayStartJdUT, dayStartJdUT + 1, deltaTSeconds);
        const SkyEvents sun = sunEvents(sydney, dayStartJdUT, dayStartJdUT + 1, deltaTSeconds);
        const double noonTT = ttOfUt(dayStartJdUT + 0.5, deltaTSeconds);
        const MoonApparent place = moonApparent(noonTT);
        const Illumination lit = illumination(place, sunApparent(noonTT));
        const auto eclipse = nextLunarEclipse(noonTT);
        benchmark::DoNotOptimize(moon);
        benchmark::DoNotOptimize(sun);
        benchmark::DoNotOptimize(lit);
        benchmark::DoNotOptimize(eclipse);
    }
}
BENCHMARK(factsOfAPlaceAndADate)->Unit(benchmark::kMicrosecond);

}  // namespace
