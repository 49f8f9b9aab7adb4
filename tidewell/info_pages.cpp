#include "tidewell/info_pages.hpp"

namespace tidewell {

// FIXME: placeholder until the information pages land.
void showInformationPages(TidewellState&, console::Console&) {}

}  // namespace tidewell
