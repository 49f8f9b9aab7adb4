// SPDX-License-Identifier: MIT
#include "quillmark/conversion.hpp"

#include <utility>

#include "quillmark/numeral_reading.hpp"

namespace quillmark {

// Checks entries, stores their numerals in the state and writes numerals on one line; checkedEntry
// makes the DecimalDigits that toRoman needs.
std::string unicodeNumeral(const RomanNumeral& numeral) {
    std::string text;
    appendUnicodeNumeral(text, numeral.letters, numeral.overbarLine);
    return text;
}

void appendUnicodeNumeral(std::string& out, std::string_view letters,
                          std::string_view overbarLine) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        out += letters[i];
        if (i < overbarLine.size() && overbarLine[i] == '_') {
            out += combiningOverline;
        }
    }
}

std::variant<DecimalDigits, EntryRefusal> checkedEntry(std::string_view entry) {
    if (const std::optional<DecimalDigits> digits = DecimalDigits::from(entry)) {
        return *digits;
    }
    // Reached for a bad character or excess length; the character wins, so "1234567x" is notDigits
    // and "12345678" tooLong.
    if (entry.find_first_not_of("0123456789") != std::string_view::npos) {
        return EntryRefusal::notDigits;
    }
    return EntryRefusal::tooLong;
}

void toRoman(QuillmarkState& state, const DecimalDigits& entry) {
    RomanNumeral converted = romanNumeral(entry);
    state.numeral = std::move(converted.letters);
    state.overbarLine = std::move(converted.overbarLine);
}

}  // namespace quillmark
