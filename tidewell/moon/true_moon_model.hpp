// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <utility>

#include "astronomy/lunar_eclipse.hpp"
#include "local_time/zone.hpp"
#include "tidewell/almanac/chart_date.hpp"
#include "tidewell/moon/local_moon.hpp"
#include "tidewell/moon/moon_model.hpp"

namespace tidewell {

// The real Moon: the moon day is the age at local noon between the true new and full moons,
// the days to the full moon count to the local date of the next true full moon, and F and P
// move to the local date of the next true full moon after the chart's date, its list line
// ending with the local time and the kind of an eclipse.  The full-moon and new-moon lines show
// on the local dates of the true phases, the eclipse line on those of the real eclipses.  It covers
// the years from -1999 to 3000; beyond them it still answers, with Delta T only a guess.  Its
// local dates and times are those of the zone it is given.
class TrueMoon final : public MoonModel {
  public:
    TrueMoon() = default;
    explicit TrueMoon(local_time::Zone zone) : zone_(std::move(zone)) {}
    const local_time::Zone& zone() const { return zone_; }
    MoonFacts factsOn(const ChartDate& date) const override;
    FullMoonStop nextFullMoonAfter(const ChartDate& date) const override;
    std::string_view phaseMessageOn(const ChartDate& date, double moonDay) const override;
    std::string_view eclipseLineOn(const ChartDate& date) const override;
    std::string_view name() const override { return "true Moon"; }
    bool hasRealSeasons() const override { return true; }
    std::optional<CoveredYears> coveredYears() const override;
    bool knowsTheSky() const override { return true; }

  private:
    local_time::Zone zone_;
};

// A phase's minute in UTC, the offset of the local time that a list shows, and the instant to
// the second; no eclipse.
FullMoonInstant instantOf(const true_moon::PhaseEvent& event, astronomy::Phase phase);

// The phase line of a date that the zone's clocks jumped over whole.
inline constexpr std::string_view skippedDateLine = "This date did not happen here.";

// "total", "partial" or "penumbral".
std::string_view eclipseKindName(astronomy::EclipseKind kind);

}  // namespace tidewell
