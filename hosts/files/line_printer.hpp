#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace console {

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

    // Opens path for appending, creating it if needed; throws std::system_error when it cannot.
    static LinePrinter appendingTo(const std::string& path);

    // Writes line and its line end; false when the device failed (a closed pipe, a full disk).
    // A file that took only part of the line is cut back to its last whole line.
    bool printLine(std::string_view line);
    // Writes lines that each end with their line end, in one go; false when the device failed.
    // A file then keeps only the lines that went out whole.
    bool printLines(std::string_view wholeLines);
    // Whether the printer is a terminal, where a reader waits for each line.
    bool isTerminal() const;
    // Why the last failed line failed; empty while every line went out.
    const std::error_code& fault() const { return fault_; }

    // Removes the file when this printer created it and no line went out to it: a run that
    // ends with an error leaves no empty printer file of its own behind.
    void removeFileIfUnused();

  private:
    void release();

    int fd_ = -1;
    FdOwnership ownership_ = FdOwnership::borrowed;
    std::string createdPath_;  // the file this printer created; empty when it found one
    bool printedLine_ = false;
    std::error_code fault_;
};

}  // namespace console
