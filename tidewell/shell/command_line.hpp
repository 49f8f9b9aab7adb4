// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "console/clock.hpp"
#include "hosts/common/host_options.hpp"
#include "hosts/common/picture_text.hpp"
#include "local_time/local_day.hpp"
#include "tidewell/formats/full_moon_formats.hpp"
#include "tidewell/formats/phase_formats.hpp"
#include "tidewell/moon/moon_model.hpp"
#include "tidewell/moon/place.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell/shell/moon_times.hpp"

namespace tidewell {

// What Tidewell tells about itself on its command line: its options, usage and keys.
const hosts::ProgramInfo& programInfo();

inline constexpr int largestFullMoonCount = 1'000'000;
inline constexpr int largestMoonTimesCount = 1'000'000;
inline constexpr int largestPhaseCount = 1'000'000;

// The time of day that --time gives.
struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const ClockTime&) const = default;
};

// Which moon the chart follows.
enum class MoonChoice {
    meanMonth,  // the mean month of 29.5306 days
    trueMoon,   // --true-moon: the real new and full moons
};

// What Tidewell's own options ask for.
struct Request {
    enum class Mode {
        window,     // the window, opened on the chart of --date when one is given
        picture,    // --png: the chart of --date written to a PNG file; no window
        fullMoons,  // --full-moons: the full-moon list printed; no window
        facts,      // --facts: what the chart of --date says, as text; no window
        moonTimes,  // --moon-times: N days of the Moon's and the Sun's times; no window
        phases,     // --phases: the next N principal phases of the true Moon; no window
    };
    Mode mode = Mode::window;
    MoonChoice moon = MoonChoice::meanMonth;
    std::optional<TypedDate> date;
    std::string picturePath;
    std::optional<ClockTime> time;
    int fullMoonCount = 0;
    ListFormat format = ListFormat::text;                     // --format, for the full-moon list
    MoonTimesFormat moonTimesFormat = MoonTimesFormat::text;  // --format, for --moon-times
    std::optional<astronomy::Place> place;                    // --place
    std::optional<astronomy::Place> savedPlace;  // set on the sky page, for want of --place
    std::optional<View> view;                    // --view
    int moonTimesCount = 0;
    int phaseCount = 0;
    PhaseListFormat phaseFormat = PhaseListFormat::text;  // --format, for --phases
    bool sky = false;                                     // --sky: --png writes the sky page
    bool month = false;                                   // --month: --png writes the month page
    // The true Moon in the user's zone, which the program sets from its host; UTC until then.
    TrueMoon trueMoonInZone;
};

// The place of a request: --place, else the saved place, else the principal place of the time
// zone in use; none where the zone has none.
std::optional<ObserverPlace> observerPlaceOf(const Request& request);
// What --help adds after the usage: the place the true Moon would be seen from here, and
// where it comes from.
std::string helpPlaceLines(const std::optional<astronomy::Place>& savedPlace);
// The view: --view, else the place's hemisphere.
View viewOf(const Request& request);
// The --time of a request on a date, in its zone; none without a --time.
std::optional<local_time::ClockInstant> clockInstantOf(const Request& request,
                                                       std::int64_t daySerial);
// Why the --time cannot be taken on a date, where the clocks jumped over it: "--time 02:30:00:
// 28 March 2027 had no 02:30 in Europe/London, whose clocks went from 01:00 to 02:00"; none
// where it can.
std::optional<std::string> clockTimeRefusal(const Request& request, std::int64_t daySerial);
// The instant of the sky's disk on a date: its --time where one is given (the first of two
// where the clocks went back over it), else none (local noon).
std::optional<double> diskInstantOf(const Request& request, std::int64_t daySerial);
// Both, for the true Moon's run; the mean month's sees from nowhere, the northern way.
SkySetting skySettingOf(const Request& request);

// The whole command line: the host options (or help, version or a refusal) and the request.
struct TidewellCommandLine {
    hosts::CommandLine commandLine;
    Request request;
};

// Reads the arguments that follow the program name.  Options that make no sense together are
// refused, as are dates that the prompts would refuse.
TidewellCommandLine parseTidewellCommandLine(std::span<const std::string_view> args);

// A --date value, YYYY-MM-DD with an optional leading minus, as the answers typed at the
// prompts; or why the prompts would refuse it, e.g. "February 2026 has 28 days".
std::variant<TypedDate, std::string> dateFromOption(std::string_view text);

// The moon model the request chooses, and its name for the files that tell which made them:
// "mean month" or "true Moon".
const MoonModel& moonModelOf(const Request& request);
std::string_view moonModelNameOf(const Request& request);
// The window's title, and the text chunk of a --png picture, for the model chosen; the mean
// month, as the program has always shown it, has neither.  A true Moon without a place says
// where one is set.
std::string windowTitleOf(const Request& request);
std::optional<hosts::PngText> pictureTextOf(const Request& request);
// The state on the chart of --date, or of today's date on the clock `now`: where --full-moons
// and --facts start.
TidewellState requestedChart(const Request& request, console::LocalTime now);

// The clock a picture shows: now, or now at the --time of the request.
console::LocalTime pictureClock(const Request& request, console::LocalTime now);

}  // namespace tidewell
