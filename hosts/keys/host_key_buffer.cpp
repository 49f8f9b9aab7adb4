#include "hosts/keys/host_key_buffer.hpp"

namespace console {

void HostKeyBuffer::push(KeyEvent key) {
    if (keys_.size() < limit) {
        keys_.push_back(key);
    }
}

void HostKeyBuffer::pushFirst(KeyEvent key) {
    keys_.push_front(key);
}

std::optional<KeyEvent> HostKeyBuffer::take() {
    if (keys_.empty()) {
        return std::nullopt;
    }
    const KeyEvent key = keys_.front();
    keys_.pop_front();
    return key;
}

}  // namespace console
