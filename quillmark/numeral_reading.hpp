// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quillmark {

// The bar of a barred letter in plain text: a combining overline after the letter.  A combining
// macron after it is read as a bar too.
inline constexpr std::string_view combiningOverline = "\u0305";
inline constexpr std::string_view combiningMacron = "\u0304";

// Whether an entry is to be read as a numeral rather than as digits: it starts with one of the
// letters I, V, X, L, C, D and M, in either case.
bool startsAsNumeral(std::string_view entry);

// The value of a numeral in exactly one of the forms that Quillmark writes (1 to 9,999,999,
// thousands barred as --unicode writes them), its letters in upper or lower case; or why it is
// not in such a form, e.g. "I stands only before V or X".
std::variant<std::int32_t, std::string> numeralValue(std::string_view numeral);

}  // namespace quillmark
