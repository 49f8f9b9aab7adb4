#include "console/strings.hpp"

namespace console {

namespace {

// The text with the 26 letters from `from` on moved to the 26 from `to` on.
std::string withLettersMoved(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) {
            c = static_cast<char>(c - from + to);
        }
    }
    return result;
}

}  // namespace

std::string upperCase(std::string_view text) {
    return withLettersMoved(text, 'a', 'A');
}

std::string lowerCase(std::string_view text) {
    return withLettersMoved(text, 'A', 'a');
}

}  // namespace console
