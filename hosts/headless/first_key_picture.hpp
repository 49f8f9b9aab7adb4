// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

#include "console/clock.hpp"
#include "console/console.hpp"
#include "console/page.hpp"
#include "console/palette.hpp"

namespace hosts {

using console::Console;
using console::LocalTime;
using console::Page;
using console::Palette;

// What the window shows: the visible page through the palette.
struct ShownPicture {
    Page page;
    Palette palette{};
};

// Runs a program on a host with no window and no keys, its clock reading `clock` (and moving on
// only while the program pauses), until the program first asks for a key; returns what the
// window would show then.
// Rethrows the ProgramExit of a program that ends or fails before it asks.
std::unique_ptr<ShownPicture> pictureAtFirstKeyWait(const std::function<void(Console&)>& program,
                                                    const LocalTime& clock);

}  // namespace hosts
