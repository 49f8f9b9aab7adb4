#pragma once

#include <optional>
#include <string_view>

#include "hosts/files/line_blocks.hpp"

namespace console {

// A request to stop that came as a signal while a command-line mode prints its lines.
enum class StopSignal { none, interrupt, terminate };

// Catches SIGINT and SIGTERM for the rest of the run: the handler only notes the signal, and
// the mode stops after the line it is on, when it asks stopSignal().  A wait for input ends
// early, so that the note is seen at once.
void catchStopSignals();
// The signal that came since catchStopSignals, the first of them; none when none came.
StopSignal stopSignal();

// How a mode that stopped for the signal ends: "*Break*" on standard error and exit code 1 for
// SIGINT, as the Ctrl+C of the window; 143 for SIGTERM, as a shell expects of a terminated
// filter.
int exitAfterStop(StopSignal signal);

// Writes what the blocks still hold, then the exit code of a command-line mode that printed
// through them, where it did not end well: exitAfterStop after a stop signal, or 1 after a
// device fault, reported as "<command>: Device fault: <cause>" on standard error.  nullopt when
// neither happened.
std::optional<int> exitAfterPrinting(LineBlocks& blocks, std::string_view command);

}  // namespace console
