// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace console {

// Code page 437 text as UTF-8, each byte as the character the screen shows for it, so that a
// printed line reads the same outside the console (code 0, the blank cell, becomes a blank).
std::string utf8FromCp437(std::string_view cp437);

}  // namespace console
