#include "tidewell/full_moons.hpp"

namespace tidewell {

// FIXME: placeholder until the full-moon step lands.
Screen fullMoonStep(TidewellState& state, console::Console&) {
    state.fullMoonsLeft = 0;
    return Screen::menu;
}

std::string fullMoonListLine(const TidewellState&) { return {}; }

}  // namespace tidewell
