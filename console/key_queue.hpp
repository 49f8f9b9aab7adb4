// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "console/keys.hpp"

namespace console {

// Keys as programs read them: an extended key is a 0 followed by its scan code, so a program
// that waits for one character at a time takes it in two reads.
class KeyQueue {
  public:
    bool empty() const { return codes_.empty(); }
    // An ordinary or extended key; the break key never reaches the queue.
    void push(KeyEvent key);
    // The next code: a character, or the 0 or the scan code of an extended key; none when the
    // queue is empty.
    std::optional<std::uint8_t> takeCode();
    // "" when empty, one character, or the 0 and the scan code of an extended key together.
    std::string takeKeyText();
    // The next whole key, as the host delivered it.
    std::optional<KeyEvent> takeKey();

  private:
    std::deque<std::uint8_t> codes_;
};

}  // namespace console
