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

}  // namespace console
