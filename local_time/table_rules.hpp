// SPDX-License-Identifier: MIT
#pragma once

// A zone as the zone database keeps it: the instants at which its offset changed, each with
// the offset and abbreviation it changed to, and a rule for the times after the last.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "local_time/posix_rules.hpp"
#include "local_time/zone.hpp"

namespace local_time {

struct LocalTimeType {
    std::int64_t offsetSeconds = 0;
    std::string abbreviation;
};

struct Transition {
    std::int64_t unixSeconds = 0;
    std::size_t type = 0;  // into the types
};

class TableRules final : public ZoneRules {
  public:
    // The transitions in order of time; the first type holds before the first of them, the
    // rule (or else the last type) after the last.  Every transition's type must be one of
    // the types, and there must be at least one type.
    TableRules(std::vector<Transition> transitions, std::vector<LocalTimeType> types,
               std::optional<PosixRules> after);

    std::int64_t offsetSecondsAt(std::int64_t unixSeconds) const override;
    std::string abbreviationAt(std::int64_t unixSeconds) const override;
    std::optional<std::int64_t> nextChange(std::int64_t from, std::int64_t until) const override;

  private:
    // The type in force at an instant up to the last transition; none after it, where a rule
    // is given.
    const LocalTimeType* tableTypeAt(std::int64_t unixSeconds) const;

    std::vector<Transition> transitions_;
    std::vector<LocalTimeType> types_;
    std::optional<PosixRules> after_;
};

}  // namespace local_time
