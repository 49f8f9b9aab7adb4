#include "tidewell/menu.hpp"

namespace tidewell {

// FIXME: placeholder until the menu panel and key loop land: any key goes to the fallback.
Screen menuPanel(TidewellState& state, console::Console& console) {
    const std::uint8_t key = console.waitKey();
    state.lastKey = std::string(1, static_cast<char>(key >= 'a' && key <= 'z' ? key - 32 : key));
    return Screen::keyFallback;
}

void stepDayForward(TidewellState&, console::Console&) {}
void stepDayBack(TidewellState&, console::Console&) {}

}  // namespace tidewell
