#pragma once

#include "console/console.hpp"
#include "quillmark/state.hpp"

namespace quillmark {

// Draws the fixed screen once: title panel, reference table, rule sentence; then sets the clip
// region of the result panel and the prompt colour.
void drawFixedScreen(console::Console& console);
// Reads one entry and acts on it: print, quit, refuse with or without a message, or convert.
void handleEntry(QuillmarkState& state, console::Console& console);
// Draws the result panel for the state's entry and numeral and makes the entry the last number.
void showResult(QuillmarkState& state, console::Console& console);
// Sends the most recent conversion to the printer, after an empty line.
void printConversion(const QuillmarkState& state, console::Console& console);

// The whole program: the fixed screen, then entries until Q ends the run.
[[noreturn]] void runQuillmark(QuillmarkState& state, console::Console& console);
[[noreturn]] void runQuillmark(console::Console& console);

}  // namespace quillmark
