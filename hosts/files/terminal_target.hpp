// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace hosts {

// Whether a file name for a picture leads to a terminal, which shows bytes as text and would be
// steered by them: "-" when standard output is one, or a terminal device such as /dev/tty.
bool leadsToATerminal(std::string_view fileName);

}  // namespace hosts
