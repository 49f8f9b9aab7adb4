// SPDX-License-Identifier: MIT
#pragma once

// The place the user sets with L on the sky page, kept for the next start as one line in
// --place form in the settings folder: $XDG_CONFIG_HOME/tidewell/place, by default
// ~/.config/tidewell/place.

#include <optional>
#include <string>

#include "astronomy/coordinates.hpp"

namespace tidewell {

struct SavedPlace {
    std::optional<astronomy::Place> place;  // none when nothing is kept or the file is bad
    std::string warning;                    // why a bad file is passed over; empty for none
};
SavedPlace readSavedPlace();

// Keeps the place for the next start, replacing the whole file; nullopt when it is kept, else
// why not.
std::optional<std::string> keepPlace(const astronomy::Place& where);

}  // namespace tidewell
