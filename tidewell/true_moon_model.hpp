#pragma once

#include "tidewell/chart_date.hpp"
#include "tidewell/moon_model.hpp"

namespace tidewell {

// The real Moon: the moon day is the age at local noon between the true new and full moons,
// the days to the full moon count to the local date of the next true full moon, and F and P
// move to the local date of the next true full moon after the chart's date, its list line
// ending with the local time.  It covers the years from -1999 to 3000; beyond them it still
// answers, with Delta T only a guess.
class TrueMoon final : public MoonModel {
  public:
    MoonFacts factsOn(const ChartDate& date) const override;
    FullMoonStop nextFullMoonAfter(const ChartDate& date) const override;
    std::string_view name() const override { return "true Moon"; }
    std::optional<CoveredYears> coveredYears() const override;
};

// The model of --true-moon.
const MoonModel& trueMoon();

}  // namespace tidewell
