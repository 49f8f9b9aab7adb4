#include "quillmark/conversion.hpp"

#include <utility>

namespace quillmark {

std::optional<EntryRefusal> entryRefusal(std::string_view entry) {
    if (entry.find_first_not_of("0123456789") != std::string_view::npos) {
        return EntryRefusal::notDigits;
    }
    if (entry.size() > maxDigits) {
        return EntryRefusal::tooLong;
    }
    return std::nullopt;
}

void toRoman(QuillmarkState& state) {
    RomanNumeral converted = romanNumeral(state.entry);
    state.numeral = std::move(converted.letters);
    state.overbarLine = std::move(converted.overbarLine);
}

}  // namespace quillmark
