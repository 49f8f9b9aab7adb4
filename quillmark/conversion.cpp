#include "quillmark/conversion.hpp"

#include <utility>

namespace quillmark {

void toRoman(QuillmarkState& state) {
    RomanNumeral converted = romanNumeral(state.entry);
    state.numeral = std::move(converted.letters);
    state.overbarLine = std::move(converted.overbarLine);
}

}  // namespace quillmark
