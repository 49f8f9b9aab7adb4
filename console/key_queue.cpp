#include "console/key_queue.hpp"

namespace console {

void KeyQueue::push(KeyEvent key) {
    if (key.kind == KeyEvent::Kind::extended) {
        codes_.push_back(0);
        codes_.push_back(key.code);
    } else if (key.code != 0) {
        // A character 0 could not be told from the start of an extended key.
        codes_.push_back(key.code);
    }
}

std::uint8_t KeyQueue::takeCode() {
    const std::uint8_t code = codes_.front();
    codes_.pop_front();
    return code;
}

std::string KeyQueue::takeKeyText() {
    std::string key;
    if (empty()) {
        return key;
    }
    key += static_cast<char>(takeCode());
    if (key.front() == '\0' && !empty()) {
        key += static_cast<char>(takeCode());
    }
    return key;
}

std::optional<KeyEvent> KeyQueue::takeKey() {
    if (empty()) {
        return std::nullopt;
    }
    const std::uint8_t first = takeCode();
    if (first != 0 || empty()) {
        return KeyEvent::character(first);
    }
    return KeyEvent::extended(takeCode());
}

}  // namespace console
