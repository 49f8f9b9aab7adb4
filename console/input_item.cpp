// SPDX-License-Identifier: MIT
#include "console/input_item.hpp"

#include <cctype>
#include <cmath>
#include <limits>

#include "console/number_text.hpp"
#include "console/strings.hpp"

namespace console {

namespace {

// The result is a view into the same characters; text of nothing but blanks becomes empty.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool onlyBlanks(std::string_view text) {
    return trimBlanks(text).empty();
}

// The text views the caller's line and must not outlive it. Since the quotes are cut off, the flag
// is what still tells "12" in quotes from a plain 12.
struct RawItem {
    std::string_view text;
    bool quoted = false;
};

// Splits the answer into its one item; nullopt when anything but blanks follows the item.
std::optional<RawItem> takeItem(std::string_view line) {
    line = trimBlanks(line);
    if (!line.empty() && line.front() == '"') {
        line.remove_prefix(1);
        const std::size_t close = line.find('"');
        // An item whose closing quote is missing runs to the end of the line.
        if (close == std::string_view::npos) {
            return RawItem{line, true};
        }
        // Only the part after the closing quote is checked, so a comma inside the quotes belongs
        // to the item.
        if (!onlyBlanks(line.substr(close + 1))) {
            return std::nullopt;
        }
        return RawItem{line.substr(0, close), true};
    }
    // Outside quotes a comma would begin a second item. A quote further inside the text is an
    // ordinary character.
    if (line.find(',') != std::string_view::npos) {
        return std::nullopt;
    }
    return RawItem{line, false};
}

// Returns at unchanged when no digit stands there, so callers get the digit count by subtraction.
// The cast is needed because isdigit is undefined for negative char values.
std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    return at;
}

// A sign, digits with an optional point (at least one digit), then an optional exponent.
bool isNumber(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    const std::size_t wholeEnd = skipDigits(text, at);
    std::size_t digits = wholeEnd - at;
    at = wholeEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        // The extra 1 takes the point out of the count: "1.25" gives 1 + (4 - 1 - 1) = 3 digits.
        // "5." and ".5" pass, a lone "." does not.
        digits += fractionEnd - at - 1;
        at = fractionEnd;
    }
    if (digits == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        const std::size_t exponentEnd = skipDigits(text, at);
        // An exponent mark needs at least one digit, so "1e" and "1e+" are refused.
        if (exponentEnd == at) {
            return false;
        }
        at = exponentEnd;
    }
    return at == text.size();
}

}  // namespace

// An empty line is a valid empty string, not nullopt. Blanks inside quotes are kept.
std::optional<std::string> parseStringItem(std::string_view line) {
    const std::optional<RawItem> item = takeItem(line);
    if (!item) {
        return std::nullopt;
    }
    return std::string(item->text);
}

Int16Item parseInt16Item(std::string_view line) {
    const std::optional<RawItem> item = takeItem(line);
    // An empty unquoted answer skips isNumber and goes on to the conversion, while a quoted one is
    // refused even if it holds digits.
    if (!item || item->quoted || (!item->text.empty() && !isNumber(item->text))) {
        return {Int16Item::Status::redo, 0};
    }
    const double value = roundHalfEven(textToNumber(item->text));
    // The range is tested on the rounded value, the one that gets stored, and before the cast,
    // which is undefined for values that do not fit. The negated form also sends a NaN to
    // overflow.
    if (!(value >= std::numeric_limits<std::int16_t>::min() &&
          value <= std::numeric_limits<std::int16_t>::max())) {
        return {Int16Item::Status::overflow, 0};
    }
    return {Int16Item::Status::ok, static_cast<std::int16_t>(value)};
}

}  // namespace console
