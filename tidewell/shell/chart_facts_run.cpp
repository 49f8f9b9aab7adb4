// SPDX-License-Identifier: MIT
#include "tidewell/shell/chart_facts_run.hpp"

#include <string>

#include "console/clock.hpp"
#include "console/program_exit.hpp"
#include "hosts/common/command_answers.hpp"
#include "hosts/files/line_printer.hpp"
#include "hosts/signals/stop_signals.hpp"
#include "tidewell/facts/chart_facts.hpp"
#include "tidewell/facts/chart_sayings.hpp"
#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/facts/sky_sayings.hpp"
#include "tidewell/formats/full_moon_formats.hpp"
#include "tidewell/moon/moon_age.hpp"

namespace tidewell {

int printChartFactsOnCommandLine(const Request& request) {
    // The zone comes from the true Moon's settings whichever model was requested.
    const TidewellState state =
        requestedChart(request, console::systemLocalTime(request.trueMoonInZone.zone()));
    // The check needs the day count of the chart's date, so it follows requestedChart; a refusal
    // returns before any facts are worked out.
    if (const std::optional<std::string> refusal =
            clockTimeRefusal(request, dayCountOf(state.date))) {
        return hosts::refuseCommandLine(programInfo(), *refusal);
    }
    const ChartFacts facts =
        chartFactsFor(state.date, state.texts(), state.moon, skySettingOf(request));
    const std::vector<ChartSaying> sayings = chartSayings(facts);
    // The true Moon adds the sky of the place.
    std::optional<SkyFacts> sky;
    // For any other model sky stays empty: the JSON then gets nullopt and the text gets nothing
    // added.
    if (request.moon == MoonChoice::trueMoon) {
        sky = skyFactsFor(request.trueMoonInZone.zone(), observerPlaceOf(request),
                          dayCountOf(state.date), diskInstantOf(request, dayCountOf(state.date)));
    }
    // The output is built whole before printing begins. For the JSON date the casts drop
    // fractions, so a day of 2.5 would be given as 2.
    const std::string text =
        request.format == ListFormat::json
            ? sayingsAsJson(
                  sayings, facts,
                  isoDate(static_cast<std::int64_t>(state.date.year),
                          static_cast<int>(state.date.month), static_cast<int>(state.date.day)),
                  moonModelNameOf(request),
                  sky ? std::optional<std::string>(skyFactsAsJsonValue(*sky)) : std::nullopt)
            : sayingsAsText(sayings) + (sky ? skyLinesAsText(skyLines(*sky)) : std::string());
    // Declared ahead of the printer and so destroyed after it: this object is there for the
    // printer's whole lifetime. Swapping the two lines would end that.
    const hosts::CaughtStopSignals stops;
    hosts::LinePrinter standardOutput;
    // A failed write decides the exit status through exitAfterFailure; 0 is returned only once
    // printLines has succeeded.
    if (const hosts::WriteResult printed = standardOutput.printLines(text); !printed) {
        return hosts::exitAfterFailure(hosts::commandName(programInfo()), printed.failure());
    }
    return 0;
}

}  // namespace tidewell
