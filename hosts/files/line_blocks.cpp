#include "hosts/files/line_blocks.hpp"

#include <cerrno>

namespace console {

LineBlocks::LineBlocks(LinePrinter& printer) : printer_(printer), eachLine_(printer.isTerminal()) {
    block_.reserve(blockSize + 256);
}

bool LineBlocks::add(std::string_view wholeLines) {
    block_.append(wholeLines);
    return flushWhen(eachLine_ || block_.size() >= blockSize);
}

bool LineBlocks::addLine(std::string_view line) {
    block_.append(line).push_back('\n');
    return flushWhen(eachLine_ || block_.size() >= blockSize);
}

bool LineBlocks::flush() {
    return flushWhen(true);
}

bool LineBlocks::flushWhen(bool due) {
    if (!due || block_.empty()) {
        return error_ == 0;
    }
    if (error_ == 0 && !printer_.printLines(block_)) {
        error_ = printer_.fault().value() != 0 ? printer_.fault().value() : EIO;
    }
    block_.clear();
    return error_ == 0;
}

}  // namespace console
