// SPDX-License-Identifier: MIT
#pragma once

// Sweeps over every whole number of a range, in blocks that run side by side, which keeps a
// sweep over all seven-digit entries to a second or so in a debug build.

#include <algorithm>
#include <cstdint>
#include <future>
#include <vector>

namespace quillmark_test {

// The first value of each block of [from, to] for which firstFailure(blockFrom, blockTo)
// reports one, or -1 for each block in which none fails.
template <typename FirstFailure>
std::vector<std::int64_t> failuresInBlocks(std::int64_t from, std::int64_t to,
                                           FirstFailure firstFailure) {
    constexpr std::int64_t blockSize = 625'000;
    std::vector<std::future<std::int64_t>> blocks;
    for (std::int64_t blockFrom = from; blockFrom <= to; blockFrom += blockSize) {
        blocks.push_back(std::async(std::launch::async, firstFailure, blockFrom,
                                    std::min(blockFrom + blockSize - 1, to)));
    }
    std::vector<std::int64_t> failures;
    for (std::future<std::int64_t>& block : blocks) {
        failures.push_back(block.get());
    }
    return failures;
}

}  // namespace quillmark_test
