// SPDX-License-Identifier: MIT
#pragma once

// A zone written out as a rule, as POSIX defines TZ and as the zone database's files end:
// "CET-1CEST,M3.5.0,M10.5.0/3", "<+0530>-5:30", "<-04>4<-03>,M9.1.6/24,M4.1.6/24".  The
// offsets are written west of UT; the rule's times of change may pass 24:00 and go below zero,
// as the database's own rules do.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "local_time/zone.hpp"

namespace local_time {

// A day of the year on which summer time begins or ends.
struct RuleDay {
    enum class Kind { julianNoLeap, zeroBased, monthWeekDay } kind = Kind::monthWeekDay;
    int day = 0;  // Jn: 1 to 365, leaving out 29 February; n: 0 to 365; M: the weekday, 0 Sunday
    int month = 0;
    int week = 0;                         // 1 to 5, 5 the last
    std::int64_t secondOfDay = 2 * 3600;  // the local time of the change
};

struct SummerTime {
    std::string abbreviation;
    std::int64_t offsetSeconds = 0;  // east of UT
    RuleDay start;
    RuleDay end;
};

class PosixRules final : public ZoneRules {
  public:
    // None for text that is no rule.
    static std::optional<PosixRules> parse(std::string_view text);

    std::int64_t offsetSecondsAt(std::int64_t unixSeconds) const override;
    std::string abbreviationAt(std::int64_t unixSeconds) const override;
    std::optional<std::int64_t> nextChange(std::int64_t from, std::int64_t until) const override;

  private:
    bool inSummerTime(std::int64_t unixSeconds) const;
    // The instants at which summer time begins and ends in a year.
    std::int64_t startOfSummer(std::int64_t year) const;
    std::int64_t endOfSummer(std::int64_t year) const;

    std::string abbreviation_;
    std::int64_t offsetSeconds_ = 0;
    std::optional<SummerTime> summer_;
};

}  // namespace local_time
