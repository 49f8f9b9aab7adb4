// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hosts/common/host_options.hpp"

namespace quillmark {

// What Quillmark tells about itself on its command line: its usage, options and keys; it takes
// numbers and numerals as operands.
const hosts::ProgramInfo& programInfo();

// Why a command line is refused for an option that does not go with its run: the window's own
// options make no sense beside numbers, nor --unicode without them.  nullopt when it is taken.
std::optional<std::string> optionsRefusal(const hosts::CommandLine& commandLine);
// Whether the command line converts numbers and numerals, rather than opening the window.
bool convertsNumbers(const hosts::CommandLine& commandLine);

// How each conversion of digits is written: as P prints it, the bars on a line of their own
// above the letters, or on one line with a combining overline after each barred letter.
enum class NumeralStyle { printed, unicode };
NumeralStyle numeralStyle(const hosts::CommandLine& commandLine);

// An entry as the command line takes it: an operand, or a line of standard input, of which a
// long one is given by its start alone.
struct Entry {
    std::string_view text;
    bool cut = false;        // the entry went on beyond text
    bool digitsOnly = true;  // for a cut entry: whether all of it is digits
};

// The number of bytes of an entry that are enough to convert it or to say why not: more than
// any entry that converts, and the characters a refusal quotes.
inline constexpr std::size_t enoughOfAnEntry = 160;

// Converts one entry: digits into the lines that P prints after them (or the one line of the
// unicode style), a numeral into "numeral = number".  The lines, each with its end, go onto the
// end of `lines`.  An entry that is neither gives the message that refuses it instead, e.g.
// "'IC': I stands only before V or X", which quotes at most 40 characters of it, and adds
// nothing to `lines`.
std::optional<std::string> convertEntry(const Entry& entry, NumeralStyle style, std::string& lines);

}  // namespace quillmark
