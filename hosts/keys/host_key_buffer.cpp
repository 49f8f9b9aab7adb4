// SPDX-License-Identifier: MIT
#include "hosts/keys/host_key_buffer.hpp"

namespace hosts {

using console::KeyEvent;

void HostKeyBuffer::push(KeyEvent key) {
    if (key.kind == KeyEvent::Kind::breakKey) {
        pushFirst(key);
    } else if (keys_.size() < limit) {
        keys_.push_back(key);
    }
}

void HostKeyBuffer::pushFirst(KeyEvent key) {
    keys_.push_front(key);
}

bool HostKeyBuffer::takeBreak() {
    // A break key always goes first, so it can wait nowhere else.
    if (keys_.empty() || keys_.front().kind != KeyEvent::Kind::breakKey) {
        return false;
    }
    keys_.pop_front();
    return true;
}

std::optional<KeyEvent> HostKeyBuffer::take() {
    if (keys_.empty()) {
        return std::nullopt;
    }
    const KeyEvent key = keys_.front();
    keys_.pop_front();
    return key;
}

}  // namespace hosts
