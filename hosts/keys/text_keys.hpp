// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "console/keys.hpp"

namespace hosts {

using console::KeyEvent;

// The character keys for text typed on the host (UTF-8), in code page 437.  Characters the
// code page cannot show, and malformed bytes, give no key.
std::vector<KeyEvent> keysFromText(std::string_view utf8);

}  // namespace hosts
