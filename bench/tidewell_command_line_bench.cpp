// SPDX-License-Identifier: MIT
// The command line's answers without a window: the full-moon list, the phases and the chart
// picture.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/day_serial.hpp"
#include "console/clock.hpp"
#include "hosts/common/window_picture.hpp"
#include "hosts/files/png_writer.hpp"
#include "hosts/headless/first_key_picture.hpp"
#include "hosts/local_time/zone_files.hpp"
#include "tidewell/almanac/month_table.hpp"
#include "tidewell/formats/phase_formats.hpp"
#include "tidewell/moon/phase_walk.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell/screens/chart_picture.hpp"
#include "tidewell/screens/date_entry.hpp"
#include "tidewell/screens/full_moons.hpp"
#include "tidewell/screens/state.hpp"

namespace {

constexpr console::LocalTime noon{2026, 12, 22, 12, 0, 0, 0};

// --full-moons N from 1 March 2026, the lines made but sent nowhere; the second argument 1 for
// --true-moon (in Berlin's time, a zone with summer time).
void fullMoonList(benchmark::State& run) {
    const int count = static_cast<int>(run.range(0));
    const bool trueMoon = run.range(1) == 1;
    const tidewell::TrueMoon berlinMoon(*hosts::databaseZone("Europe/Berlin"));
    std::size_t characters = 0;
    for (auto _ : run) {
        tidewell::TidewellState state;
        if (trueMoon) {
            state.moon = berlinMoon;
        }
        tidewell::resetDate(state);
        tidewell::enterTypedDate(state, {"2026", "3", "1"});
        tidewell::printFullMoonList(state, count, [&characters](const std::string& line) {
            characters += line.size();
            return true;
        });
    }
    benchmark::DoNotOptimize(characters);
    run.SetItemsProcessed(run.iterations() * count);
}
BENCHMARK(fullMoonList)
    ->ArgNames({"count", "trueMoon"})
    ->Args({100'000, 0})
    ->Args({100'000, 1})
    ->Args({10'000, 1})
    ->Unit(benchmark::kMillisecond);

// --true-moon --phases N from 1 March 2026 in Berlin, the text lines made but sent nowhere,
// beside the full moons above: a phase costs what a full moon of the list does.
void phaseList(benchmark::State& run) {
    const int count = static_cast<int>(run.range(0));
    const local_time::Zone berlin = *hosts::databaseZone("Europe/Berlin");
    const tidewell::PhaseListWriter writer(tidewell::PhaseListFormat::text, 0, "true Moon");
    std::size_t characters = 0;
    for (auto _ : run) {
        tidewell::true_moon::PhaseWalk walk(berlin, calendar::dateToDaySerial(1, 3, 2026));
        std::string out;
        for (int i = 0; i < count; ++i) {
            writer.appendPhase(out, tidewell::listedPhaseOf(walk.next()), i + 1 == count);
        }
        characters += out.size();
    }
    benchmark::DoNotOptimize(characters);
    run.SetItemsProcessed(run.iterations() * count);
}
BENCHMARK(phaseList)->Arg(10'000)->Unit(benchmark::kMillisecond);

// --png: the chain of screens up to the key loop's first wait, the 4:3 frame and the PNG bytes.
void chartPng(benchmark::State& run) {
    const int scale = static_cast<int>(run.range(0));
    for (auto _ : run) {
        const std::unique_ptr<hosts::ShownPicture> shown =
            tidewell::chartPicture({"1992", "12", "9"}, noon);
        const hosts::PngBytes png = hosts::encodeFramePng(shown->page, scale, shown->palette);
        benchmark::DoNotOptimize(png);
    }
}
BENCHMARK(chartPng)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

// The parts of it: the chart run alone, and the frame with its encoding alone.
void chartRunToFirstKey(benchmark::State& run) {
    for (auto _ : run) {
        benchmark::DoNotOptimize(tidewell::chartPicture({"1992", "12", "9"}, noon));
    }
}
BENCHMARK(chartRunToFirstKey)->Unit(benchmark::kMillisecond);

void framePng(benchmark::State& run) {
    const std::unique_ptr<hosts::ShownPicture> shown =
        tidewell::chartPicture({"1992", "12", "9"}, noon);
    for (auto _ : run) {
        benchmark::DoNotOptimize(hosts::encodeFramePng(shown->page, 2, shown->palette));
    }
}
BENCHMARK(framePng)->Unit(benchmark::kMillisecond);

}  // namespace
