// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// Taking one item from an answer line: blanks and tabs before it are skipped; an item that
// begins with a double quote runs to the closing quote, any other runs to a comma or the end of
// the line and loses its trailing blanks; only blanks may follow it.  nullopt: "Redo from start".
std::optional<std::string> parseStringItem(std::string_view line);

struct Int16Item {
    enum class Status { ok, redo, overflow };
    Status status = Status::ok;
    std::int16_t value = 0;
};
// The same for a 16-bit whole-number target: the item must be a valid number (an empty item is
// 0); it is rounded to the nearest whole number, halves to even, and must fit in 16 bits.
Int16Item parseInt16Item(std::string_view line);

}  // namespace console
