// SPDX-License-Identifier: MIT
#pragma once

// A list of the command line written in blocks of whole lines: its head, its entries and its
// tail.

#include <string>

#include "hosts/files/line_blocks.hpp"
#include "hosts/signals/stop_signals.hpp"

namespace tidewell {

// Adds a writer's head, `count` entries and its tail to the blocks, the entries stopping after
// a fault or a stop signal, which leave the tail out.  `appendEntry(out, index, last)` appends
// the entry of an index, `last` for the last one.
template <typename Writer, typename AppendEntry>
void addList(hosts::LineBlocks& blocks, const Writer& writer, int count,
             const AppendEntry& appendEntry) {
    bool printing = blocks.addWith([&](std::string& block) { writer.appendHead(block); }).ok();
    for (int i = 0; printing && i < count; ++i) {
        printing =
            blocks.addWith([&](std::string& block) { appendEntry(block, i, i + 1 == count); })
                .ok() &&
            hosts::stopSignal() == hosts::StopSignal::none;
    }
    if (printing) {
        // The exit after printing tells how it went.
        static_cast<void>(blocks.addWith([&](std::string& block) { writer.appendTail(block); }));
    }
}

}  // namespace tidewell
