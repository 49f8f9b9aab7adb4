#pragma once

#include <string>
#include <string_view>

namespace console {

// Upper case as the console knows it: only a-z change; bytes above 127 stay as they are.
std::string upperCase(std::string_view text);

}  // namespace console
