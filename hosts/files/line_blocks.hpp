#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "hosts/files/line_printer.hpp"

namespace console {

// Whole lines gathered for a printer and written in blocks, a write for many lines rather than
// one for each.  A terminal gets each line as it is done, since someone is reading it.  After a
// fault the printer keeps only whole lines, as with one line at a time.
class LineBlocks {
  public:
    static constexpr std::size_t blockSize = 64 * 1024;

    explicit LineBlocks(LinePrinter& printer);

    // Adds one or more lines, each with its line end; false when the device failed.
    bool add(std::string_view wholeLines);
    // Adds one line and its end; false when the device failed.
    bool addLine(std::string_view line);
    // Adds the lines, each with its line end, that `appendLines(std::string&)` appends straight
    // to the block, so that they are never copied; false when the device failed.
    template <typename AppendLines>
    bool addWith(const AppendLines& appendLines) {
        appendLines(block_);
        return flushWhen(eachLine_ || block_.size() >= blockSize);
    }
    // Writes what is gathered; false when the device failed.
    bool flush();
    // Why the device failed: errno of the write that failed.
    int error() const { return error_; }

  private:
    bool flushWhen(bool due);

    LinePrinter& printer_;
    bool eachLine_;
    std::string block_;
    int error_ = 0;
};

}  // namespace console
