// SPDX-License-Identifier: MIT
#pragma once

#include "tidewell/almanac/chart_date.hpp"
#include "tidewell/moon/moon_model.hpp"

namespace tidewell {

// The moon of the mean month: every lunation lasts 29.5306 days, counted from the reference
// date.  F and P move to the day after the one that daysToFullMoon counts to.
class MeanMoon final : public MoonModel {
  public:
    MoonFacts factsOn(const ChartDate& date) const override;
    FullMoonStop nextFullMoonAfter(const ChartDate& date) const override;
    std::string_view name() const override { return "mean month"; }
};

// The model a run takes when none is chosen.
const MoonModel& meanMoon();

}  // namespace tidewell
