// SPDX-License-Identifier: MIT
#include "local_time/zone.hpp"

#include <utility>

namespace local_time {
namespace {

// Passes a zone's questions on to its rules, and supplies both the rules of a constant offset and
// a search for changes that needs nothing but offsets. That search steps ahead until an offset
// differs, then firstSecondOfChange narrows the step to the second. FixedRules overrides it,
// having no change to find. Copies of a Zone share one const rules object.
class FixedRules final : public ZoneRules {
  public:
    FixedRules(std::int64_t offsetSeconds, std::string abbreviation)
        : offsetSeconds_(offsetSeconds), abbreviation_(std::move(abbreviation)) {}
    std::int64_t offsetSecondsAt(std::int64_t) const override { return offsetSeconds_; }
    std::string abbreviationAt(std::int64_t) const override { return abbreviation_; }
    std::optional<std::int64_t> nextChange(std::int64_t, std::int64_t) const override {
        return std::nullopt;
    }

  private:
    std::int64_t offsetSeconds_;
    std::string abbreviation_;
};

// The first second in (before, after] whose offset differs from the one at `before`, where
// the one at `after` does.
std::int64_t firstSecondOfChange(const ZoneRules& rules, std::int64_t before, std::int64_t after) {
    const std::int64_t offset = rules.offsetSecondsAt(before);
    // Each turn keeps the old offset at `before` and a different one at `after`. For a change at
    // 1000 within 0 to 3600, the middle 1800 becomes `after`, then 900 becomes `before`, until 999
    // and 1000 are left.
    while (after - before > 1) {
        const std::int64_t middle = before + (after - before) / 2;
        (rules.offsetSecondsAt(middle) == offset ? before : after) = middle;
    }
    return after;
}

}  // namespace

std::optional<std::int64_t> ZoneRules::nextChange(std::int64_t from, std::int64_t until) const {
    constexpr std::int64_t step = 3600;
    const std::int64_t offset = offsetSecondsAt(from);
    for (std::int64_t at = from; at < until;) {
        // The last step is cut short at `until`: from 0 to 5000 the probes are 3600 and 5000.
        // Comparing the distance left also keeps at + step from overflowing.
        const std::int64_t next = until - at > step ? at + step : until;
        if (offsetSecondsAt(next) != offset) {
            return firstSecondOfChange(*this, at, next);
        }
        at = next;
    }
    return std::nullopt;
}

Zone::Zone() : Zone(fixedZone("UTC", 0, "UTC")) {}

// The rules must not be null, since every query dereferences them unchecked.
Zone::Zone(std::string name, std::shared_ptr<const ZoneRules> rules)
    : name_(std::move(name)), rules_(std::move(rules)) {}

std::int64_t Zone::offsetSecondsAt(std::int64_t unixSeconds) const {
    return rules_->offsetSecondsAt(unixSeconds);
}

std::string Zone::abbreviationAt(std::int64_t unixSeconds) const {
    return rules_->abbreviationAt(unixSeconds);
}

std::optional<std::int64_t> Zone::nextChange(std::int64_t from, std::int64_t until) const {
    return rules_->nextChange(from, until);
}

Zone fixedZone(std::string name, std::int64_t offsetSeconds, std::string abbreviation) {
    return Zone(std::move(name),
                std::make_shared<const FixedRules>(offsetSeconds, std::move(abbreviation)));
}

}  // namespace local_time
