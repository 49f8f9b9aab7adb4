// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace hosts {

// A text chunk of a PNG: a keyword of 1 to 79 printable Latin-1 characters and its text.
struct PngText {
    std::string keyword;
    std::string text;
};

}  // namespace hosts
