// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "console/page.hpp"

namespace testkit {

// An all-black page, on the heap: a page is 224,000 bytes.
std::unique_ptr<console::Page> blankPage();
// How many pixels of the page are not black.
int countInk(const console::Page& page);

}  // namespace testkit
