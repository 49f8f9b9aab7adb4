// SPDX-License-Identifier: MIT
#pragma once

namespace hosts {

// How a window scales the page's pixels to its own.  Sharp: every page pixel gets the same size,
// and only the window pixel where two page pixels meet mixes their colours.  Crisp: each window
// pixel takes the page pixel under its centre, so no colours mix but page pixels differ in size
// by a window pixel.
enum class PixelScaling { sharp, crisp };

}  // namespace hosts
