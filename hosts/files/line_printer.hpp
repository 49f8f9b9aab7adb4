// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "hosts/common/host_options.hpp"
#include "hosts/files/write_all.hpp"
#include "hosts/files/write_result.hpp"

namespace hosts {

// Whether a printer closes its file descriptor when it is done with it.
enum class FdOwnership { borrowed, owned };

// The printer as a line device on a file descriptor: standard output by default (so a pipe to
// a print spooler or a redirection to a file is the printer), or a file opened for appending.
// Every line goes out in full before printLine returns, so a fault never loses an earlier line.
// A closed pipe or a file-size limit shows as a failed write only when the program ignores
// SIGPIPE and SIGXFSZ (setProcessSignalDispositions); the printer leaves dispositions alone.
class LinePrinter {
  public:
    // Standard output.
    LinePrinter();
    LinePrinter(int fd, FdOwnership ownership);
    LinePrinter(LinePrinter&& other) noexcept;
    LinePrinter& operator=(LinePrinter&& other) noexcept;
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;
    ~LinePrinter();

    // Opens path for appending, creating it if needed; the failure names the path when it
    // cannot.
    static WriteResultOf<LinePrinter> appendingTo(const std::string& path);

    // Writes line and its line end; a failure when the device failed (a closed pipe, a full
    // disk) or a stop signal came while the printer waited for room.  A file that took only
    // part of the line is cut back to its last whole line.
    WriteResult printLine(std::string_view line);
    // Writes lines that each end with their line end, in one go; a file then keeps only the
    // lines that went out whole.
    WriteResult printLines(std::string_view wholeLines);
    // Writes text made of whole pieces, each ending at one of pieceEnds (in rising order, the
    // last the text's size): a piece is one or more lines that belong together, as a numeral
    // and its bar line.  A file keeps only whole pieces after a fault, and a pipe or terminal
    // is written whole pieces at a time, so a stop between two writes leaves whole pieces.
    WriteResult printPieces(std::string_view text, std::span<const std::size_t> pieceEnds);
    // Whether the printer is a terminal, where a reader waits for each line.
    bool isTerminal() const;
    // Why the last failed line failed; empty while every line went out or after a stop.
    const std::error_code& fault() const { return fault_; }

    // Removes the file when this printer created it and no line went out to it: a run that
    // ends with an error leaves no empty printer file of its own behind.
    void removeFileIfUnused();

  private:
    void release();
    // After a write that did not go out whole: a file keeps only its whole pieces.
    WriteResult failed(std::size_t writtenBytes, const Written& written,
                       std::span<const std::size_t> pieceEnds);

    int fd_ = -1;
    FdOwnership ownership_ = FdOwnership::borrowed;
    std::string createdPath_;   // the file this printer created; empty when it found one
    bool regularFile_ = false;  // a file never waits for a reader, so it takes all at once
    bool printedLine_ = false;
    std::error_code fault_;
};

// The printer the options name: standard output, also for a --printer of "-", or the --printer
// file opened for appending; the failure (cannotOpen) when that file cannot be opened.
WriteResultOf<LinePrinter> openPrinter(const HostOptions& options);

}  // namespace hosts
