// SPDX-License-Identifier: MIT
#include "hosts/files/line_blocks.hpp"

namespace hosts {

// Gathers text in block_ and notes in pieceEnds_ where each piece ends, until flushWhen hands both
// to the printer. After a failed write nothing more is printed.
LineBlocks::LineBlocks(LinePrinter& printer) : printer_(printer), eachLine_(printer.isTerminal()) {
    block_.reserve(blockSize + 256);
}

WriteResult LineBlocks::add(std::string_view wholeLines) {
    if (failure_) {
        return *failure_;
    }
    block_.append(wholeLines);
    return endPiece();
}

WriteResult LineBlocks::endPiece() {
    // A call that added nothing marks no piece, so the ends stay in strictly rising order.
    if (block_.size() > (pieceEnds_.empty() ? 0 : pieceEnds_.back())) {
        pieceEnds_.push_back(block_.size());
    }
    return flushWhen(eachLine_ || block_.size() >= blockSize);
}

WriteResult LineBlocks::flush() {
    return flushWhen(true);
}

WriteResult LineBlocks::flushWhen(bool due) {
    if (failure_) {
        return *failure_;
    }
    if (!due || block_.empty()) {
        return {};
    }
    WriteResult result = printer_.printPieces(block_, pieceEnds_);
    // Cleared after a failure too, so that bytes the printer may have written in part are not sent
    // again.
    block_.clear();
    pieceEnds_.clear();
    if (!result) {
        failure_ = result.failure();
    }
    return result;
}

std::optional<int> exitAfterPrinting(LineBlocks& blocks, std::string_view command) {
    const WriteResult flushed = blocks.flush();
    // Asked after the flush, so a stop during that last write counts, and it goes before a write
    // failure.
    if (const StopSignal signal = stopSignal(); signal != StopSignal::none) {
        return exitAfterFailure(command,
                                WriteFailure::ofStop(signal, WriteFailure::Target::printer));
    }
    if (!flushed) {
        return exitAfterFailure(command, flushed.failure());
    }
    return std::nullopt;
}

}  // namespace hosts
