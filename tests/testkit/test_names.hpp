// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace testkit {

// A readable name for a parameterised test made of text: letters and digits stay, blanks become
// underscores and every other character is spelled out ("Minus", "Point", "Char171"), so that
// different texts give different names.  The empty text is "Empty".
std::string testName(std::string_view text);
// The same for a number in its shortest form that reads back exactly.
std::string testName(double value);
// A name for a list of words, such as the arguments of a command line: the name of each word,
// joined by underscores.  No words is "Empty".
template <typename Words>
std::string wordsName(const Words& words) {
    std::string name;
    for (const auto& word : words) {
        if (!name.empty()) {
            name += '_';
        }
        name += testName(word);
    }
    return name.empty() ? "Empty" : name;
}

}  // namespace testkit
