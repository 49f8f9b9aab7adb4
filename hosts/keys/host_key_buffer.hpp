// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "console/keys.hpp"

namespace hosts {

using console::KeyEvent;

// The keys a host has taken from its window or page and not yet handed to the console.  Like a
// keyboard buffer, it holds keys typed ahead, but a key held down while the program is busy
// must not keep it busy for long after the key is let go, so past its limit keys are dropped.
class HostKeyBuffer {
  public:
    static constexpr std::size_t limit = 64;

    // Adds a key at the end; nothing when the buffer is full.  The break key goes first instead,
    // full or not: it must not wait its turn.
    void push(KeyEvent key);
    // Puts a key before all that wait, full or not.
    void pushFirst(KeyEvent key);
    std::optional<KeyEvent> take();
    // Takes a waiting break key and leaves every other key; false when none waits.
    bool takeBreak();
    bool empty() const { return keys_.empty(); }
    void clear() { keys_.clear(); }

  private:
    std::deque<KeyEvent> keys_;
};

}  // namespace hosts
