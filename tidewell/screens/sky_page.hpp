// SPDX-License-Identifier: MIT
#pragma once

// The sky page of the true Moon: the facts of the chart's date at the place as text, the Moon's
// disk as it looks from there, and a plot of its altitude through the local day with the
// horizon, the rise, transit and set marked and the night shaded.

#include "console/console.hpp"
#include "tidewell/facts/sky_facts.hpp"
#include "tidewell/moon/place.hpp"
#include "tidewell/screens/screens.hpp"
#include "tidewell/screens/state.hpp"

namespace tidewell {

// Whether the page offers L to set the place, where a place set there can be kept.
enum class PlaceKey { none, shown };

void drawSkyPage(const SkyFacts& facts, View view, console::Console& console,
                 PlaceKey placeKey = PlaceKey::none, std::string_view noPlace = noPlaceText);

// The screen: draws the page of the current date and waits for a key: L, where it is offered,
// asks for the place and shows the page again; any other key goes back to the chart.
Screen skyPage(TidewellState& state, console::Console& console);

}  // namespace tidewell
