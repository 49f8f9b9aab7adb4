// SPDX-License-Identifier: MIT
#include "tidewell/screens/state.hpp"

#include "console/number_text.hpp"
#include "tidewell/almanac/month_table.hpp"

namespace tidewell {

std::string TidewellState::monthName() const {
    const std::string_view name = monthNameInTable(date.month);
    return name.empty() ? monthAnswer : std::string(name);
}

void moveDays(TidewellState& state, int days) {
    const ChartDate moved = daysLater(state.date, days);
    // Checked while state.date still holds the old year: a move within one year keeps yearText as
    // typed, and only a changed year replaces it.
    if (moved.year != state.date.year) {
        state.yearText = console::numberText(moved.year);
    }
    state.date = moved;
}

}  // namespace tidewell
