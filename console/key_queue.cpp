// SPDX-License-Identifier: MIT
#include "console/key_queue.hpp"

namespace console {

// Keys are stored flat as bytes: push writes an extended key as 0 and its scan code, and takeKey
// puts the two together again through takeCode, which all reading goes through.
void KeyQueue::push(KeyEvent key) {
    if (key.kind == KeyEvent::Kind::extended) {
        codes_.push_back(0);
        codes_.push_back(key.code);
    } else if (key.code != 0) {
        // A character 0 could not be told from the start of an extended key.
        codes_.push_back(key.code);
    }
}

std::optional<std::uint8_t> KeyQueue::takeCode() {
    if (codes_.empty()) {
        return std::nullopt;
    }
    const std::uint8_t code = codes_.front();
    codes_.pop_front();
    return code;
}

std::string KeyQueue::takeKeyText() {
    std::string key;
    const std::optional<KeyEvent> taken = takeKey();
    if (!taken) {
        return key;
    }
    if (taken->kind == KeyEvent::Kind::extended) {
        key += '\0';
    }
    key += static_cast<char>(taken->code);
    return key;
}

std::optional<KeyEvent> KeyQueue::takeKey() {
    // If takeCode has already taken the 0 of an extended key, its scan code is read here as a
    // character: Up leaves 72.
    const std::optional<std::uint8_t> first = takeCode();
    if (!first) {
        return std::nullopt;
    }
    if (*first != 0) {
        return KeyEvent::character(*first);
    }
    const std::optional<std::uint8_t> scanCode = takeCode();
    // push adds both bytes at once, so a 0 normally has its scan code behind it.
    return scanCode ? KeyEvent::extended(*scanCode) : KeyEvent::character(0);
}

}  // namespace console
