// SPDX-License-Identifier: MIT
#include "testkit/pages.hpp"

#include <algorithm>
#include <cstdint>

namespace testkit {

std::unique_ptr<console::Page> blankPage() {
    return std::make_unique<console::Page>();
}

// Looks at colour indices and not at shown colours: an index other than 0 counts even where a
// palette makes it black.
int countInk(const console::Page& page) {
    return static_cast<int>(std::count_if(page.pixels.begin(), page.pixels.end(),
                                          [](std::uint8_t pixel) { return pixel != 0; }));
}

}  // namespace testkit
