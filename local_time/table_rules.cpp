// SPDX-License-Identifier: MIT
#include "local_time/table_rules.hpp"

#include <algorithm>
#include <utility>

namespace local_time {

// Answers each question about an instant by binary search in the table, or by the rule once the
// last transition has come. Both lookups go through tableTypeAt, whose null result means that the
// rule answers, so after_ is read only when it holds a value. nextChange goes through the table
// first and the rule second.
TableRules::TableRules(std::vector<Transition> transitions, std::vector<LocalTimeType> types,
                       std::optional<PosixRules> after)
    : transitions_(std::move(transitions)), types_(std::move(types)), after_(std::move(after)) {}

const LocalTimeType* TableRules::tableTypeAt(std::int64_t unixSeconds) const {
    // The first transition later than the instant, so one at the instant itself already counts:
    // with transitions at 100 and 200, 100 finds the one at 200 and takes the type before it.
    const auto next = std::upper_bound(
        transitions_.begin(), transitions_.end(), unixSeconds,
        [](std::int64_t at, const Transition& transition) { return at < transition.unixSeconds; });
    if (next == transitions_.begin()) {
        return &types_.front();
    }
    // Without a rule the last type holds on.
    if (next == transitions_.end() && after_) {
        return nullptr;
    }
    return &types_[std::prev(next)->type];
}

std::int64_t TableRules::offsetSecondsAt(std::int64_t unixSeconds) const {
    const LocalTimeType* type = tableTypeAt(unixSeconds);
    return type != nullptr ? type->offsetSeconds : after_->offsetSecondsAt(unixSeconds);
}

std::string TableRules::abbreviationAt(std::int64_t unixSeconds) const {
    const LocalTimeType* type = tableTypeAt(unixSeconds);
    return type != nullptr ? type->abbreviation : after_->abbreviationAt(unixSeconds);
}

std::optional<std::int64_t> TableRules::nextChange(std::int64_t from, std::int64_t until) const {
    const std::int64_t offset = offsetSecondsAt(from);
    auto next = std::upper_bound(
        transitions_.begin(), transitions_.end(), from,
        [](std::int64_t at, const Transition& transition) { return at < transition.unixSeconds; });
    for (; next != transitions_.end() && next->unixSeconds <= until; ++next) {
        // Offsets are compared, not types, so a transition that changes only the abbreviation is
        // passed over.
        if (offsetSecondsAt(next->unixSeconds) != offset) {
            return next->unixSeconds;
        }
    }
    if (next != transitions_.end() || !after_) {
        return std::nullopt;
    }
    // Past the table: the rule's changes, from the last transition on.
    const std::int64_t ruleFrom =
        transitions_.empty() ? from : std::max(from, transitions_.back().unixSeconds);
    if (offsetSecondsAt(ruleFrom) != offset) {
        return ruleFrom;
    }
    // Starting no earlier than the last transition keeps out rule changes in years the table
    // covers.
    return after_->nextChange(ruleFrom, until);
}

}  // namespace local_time
