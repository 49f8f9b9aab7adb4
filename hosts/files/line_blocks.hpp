// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/files/line_printer.hpp"
#include "hosts/files/write_result.hpp"

namespace hosts {

// Whole lines gathered for a printer and written in blocks, a write for many lines rather than
// one for each.  A terminal gets each line as it is done, since someone is reading it.  What one
// call adds is one piece (LinePrinter::printPieces): after a fault the printer keeps only whole
// pieces, and a stop while it waits for room leaves whole pieces.
class LineBlocks {
  public:
    static constexpr std::size_t blockSize = 64 * 1024;

    explicit LineBlocks(LinePrinter& printer);

    // Adds one or more lines that belong together, each with its line end.
    WriteResult add(std::string_view wholeLines);
    // Adds the lines that belong together, each with its line end, that
    // `appendLines(std::string&)` appends straight to the block, so that they are never copied.
    template <typename AppendLines>
    WriteResult addWith(const AppendLines& appendLines) {
        if (failure_) {
            return *failure_;
        }
        appendLines(block_);
        return endPiece();
    }
    // Writes what is gathered.
    WriteResult flush();
    // The first failure, which every later call returns too; nullopt while all went out.
    const std::optional<WriteFailure>& failure() const { return failure_; }

  private:
    // Marks the end of what was added as a piece's end, when anything was, and writes the
    // block when it is due.
    WriteResult endPiece();
    WriteResult flushWhen(bool due);

    LinePrinter& printer_;
    bool eachLine_;
    std::string block_;
    std::vector<std::size_t> pieceEnds_;
    std::optional<WriteFailure> failure_;
};

// Writes what the blocks still hold, then the exit code of a command-line mode that printed
// through them, where it did not end well: after a stop signal, the first one's, or after a
// failed write, its own (exitAfterFailure, which also tells why).  nullopt when neither happened.
std::optional<int> exitAfterPrinting(LineBlocks& blocks, std::string_view command);

}  // namespace hosts
