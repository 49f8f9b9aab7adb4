#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "hosts/host_options.hpp"

namespace quillmark {

// What Quillmark tells about itself on its command line: its usage and keys; it takes numbers
// as operands.
const console::ProgramInfo& programInfo();

// Sends one line to the printer; the device's error when it failed, empty when the line went out.
using PrintLine = std::function<std::error_code(std::string_view)>;

// Why a command line that gives numbers is refused: the window's own options make no sense
// without a window.  nullopt when it is taken.
std::optional<std::string> numbersCommandLineRefusal(const console::CommandLine& commandLine);

// The entries a command line gives: each operand as it is, and for "-" every line of `in`.
std::vector<std::string> commandLineEntries(std::span<const std::string> operands,
                                            std::istream& in);

// Prints, for each entry in turn, exactly what P prints after that entry on the screen.  An
// entry that the screen refuses gets a message on `errors` instead, and the others are still
// converted.  Returns the exit code: 0 when every entry was converted, 1 when one was refused
// or the printer failed (which ends the printing with "Device fault").
int printConversions(std::span<const std::string> entries, const PrintLine& printLine,
                     std::ostream& errors);

}  // namespace quillmark
