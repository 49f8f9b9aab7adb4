// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace console {

// Upper case as the console knows it: only a-z change; bytes above 127 stay as they are.
std::string upperCase(std::string_view text);
// Lower case the same way: only A-Z change.
std::string lowerCase(std::string_view text);

// A blank separates words and items: a space or a tab.
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The text as it may safely go to a terminal, at most maxCharacters characters of it: control
// characters, and bytes that are no UTF-8, shown escaped ("\r", "\x1b", "\u0085"); then "…"
// when more was left out, or when `cut` says that the text was already cut short.
std::string terminalSafeText(std::string_view text, std::size_t maxCharacters, bool cut = false);

// What a message quotes of a text it refuses: at most 40 characters of it, made safe for a
// terminal, in single quotes, "'2026-02-30'".
inline constexpr std::size_t quotedCharacters = 40;
std::string quoted(std::string_view text, bool cut = false);
// A file name in a message, the same but whole up to the longest path a system takes.
std::string quotedFileName(std::string_view name);

}  // namespace console
