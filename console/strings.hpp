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

}  // namespace console
