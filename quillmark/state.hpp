// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace quillmark {

// Everything Quillmark keeps for a run; all four texts are empty at start.
struct QuillmarkState {
    std::string entry;        // the line read at the prompt, exactly as typed
    std::string lastNumber;   // the entry of the most recent conversion, leading zeros kept
    std::string numeral;      // the letters of the most recent conversion
    std::string overbarLine;  // blanks and underscores shown in the row above the numeral
};

}  // namespace quillmark
