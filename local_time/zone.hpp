// SPDX-License-Identifier: MIT
#pragma once

// A time zone as a value: its offset from UT and its abbreviation at any instant.  The host
// builds it (from the zone database, a rule such as "CET-1CEST,M3.5.0,M10.5.0/3" or the
// browser's clock); everything that turns instants into local dates and clock times is handed
// one, so that no part of the programs depends on the process's own zone.  Instants are Unix
// seconds of UT.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace local_time {

// Where a zone's offsets come from.  Offsets are seconds east of UT and may have seconds of
// their own, as local mean time has.
class ZoneRules {
  public:
    virtual ~ZoneRules() = default;
    virtual std::int64_t offsetSecondsAt(std::int64_t unixSeconds) const = 0;
    // Such as "CET" or "LMT"; may be empty.
    virtual std::string abbreviationAt(std::int64_t unixSeconds) const = 0;
    // The first instant after `from`, and not after `until`, at which the offset differs from
    // the one at `from`; none where it holds.  Rules that know their changes say so; the
    // others are searched hour by hour and then to the second, which misses only a change
    // undone within the hour.
    virtual std::optional<std::int64_t> nextChange(std::int64_t from, std::int64_t until) const;
};

class Zone {
  public:
    // UTC.
    Zone();
    // A zone of its name, e.g. "Europe/Berlin", and its rules.
    Zone(std::string name, std::shared_ptr<const ZoneRules> rules);

    const std::string& name() const { return name_; }
    std::int64_t offsetSecondsAt(std::int64_t unixSeconds) const;
    std::string abbreviationAt(std::int64_t unixSeconds) const;
    std::optional<std::int64_t> nextChange(std::int64_t from, std::int64_t until) const;

  private:
    std::string name_;
    std::shared_ptr<const ZoneRules> rules_;
};

// A zone that keeps one offset: UTC, or a fixed one with its abbreviation.
Zone fixedZone(std::string name, std::int64_t offsetSeconds, std::string abbreviation);

}  // namespace local_time
