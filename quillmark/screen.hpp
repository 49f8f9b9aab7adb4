// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "quillmark/state.hpp"

namespace quillmark {

// Shown for an entry that holds anything but digits.
inline constexpr std::string_view digitMessage = "Do not enter commas. Only digits 0 to 9";

// Draws the fixed screen once: title panel, reference table, rule sentence; then sets the clip
// region of the result panel and the prompt colour.
void drawFixedScreen(console::Console& console);
// Reads one entry and acts on it: print, quit, refuse with or without a message, or convert.
void handleEntry(QuillmarkState& state, console::Console& console);
// Draws the result panel for the state's entry and numeral and makes the entry the last number.
void showResult(QuillmarkState& state, console::Console& console);
// The two printed lines of the most recent conversion: the bars of its thousands over the
// letters they bar (an empty line when none is barred), then "number = numeral".
std::array<std::string, 2> conversionPrintout(const QuillmarkState& state);
// The same two lines, each with its line end, appended to `out`, for a number and its numeral.
void appendConversionPrintout(std::string& out, std::string_view number, std::string_view letters,
                              std::string_view overbarLine);
// Sends the two lines of conversionPrintout to the printer.
void printConversion(const QuillmarkState& state, console::Console& console);

// The whole program: the fixed screen, then entries until Q ends the run.
[[noreturn]] void runQuillmark(QuillmarkState& state, console::Console& console);
[[noreturn]] void runQuillmark(console::Console& console);

}  // namespace quillmark
