// SPDX-License-Identifier: MIT
#include "hosts/keys/browser_keys.hpp"

#include <algorithm>

#include "hosts/keys/key_mapping.hpp"
#include "hosts/keys/text_keys.hpp"

namespace hosts {

using console::KeyEvent;

namespace {

struct KeyName {
    std::string_view name;
    HostKey key;
};

// The numeric keypad goes by its physical keys, whatever Num Lock makes them type.
constexpr KeyName keypadCodes[] = {
    {"NumpadEnter", HostKey::keypadEnter},
    {"Numpad0", HostKey::keypad0},
    {"Numpad1", HostKey::keypad1},
    {"Numpad2", HostKey::keypad2},
    {"Numpad3", HostKey::keypad3},
    {"Numpad4", HostKey::keypad4},
    {"Numpad6", HostKey::keypad6},
    {"Numpad7", HostKey::keypad7},
    {"Numpad8", HostKey::keypad8},
    {"Numpad9", HostKey::keypad9},
    {"NumpadDecimal", HostKey::keypadPeriod},
};

// The other keys go by what they mean on the user's layout, as a window system's key symbols do.
constexpr KeyName keyNames[] = {
    {"Enter", HostKey::enter},
    {"Backspace", HostKey::backspace},
    {"Tab", HostKey::tab},
    {"Escape", HostKey::escape},
    {"F1", HostKey::f1},
    {"F2", HostKey::f2},
    {"F3", HostKey::f3},
    {"F4", HostKey::f4},
    {"F5", HostKey::f5},
    {"F6", HostKey::f6},
    {"F7", HostKey::f7},
    {"F8", HostKey::f8},
    {"F9", HostKey::f9},
    {"F10", HostKey::f10},
    {"F11", HostKey::f11},
    {"F12", HostKey::f12},
    {"Home", HostKey::home},
    {"ArrowUp", HostKey::up},
    {"PageUp", HostKey::pageUp},
    {"ArrowLeft", HostKey::left},
    {"ArrowRight", HostKey::right},
    {"End", HostKey::end},
    {"ArrowDown", HostKey::down},
    {"PageDown", HostKey::pageDown},
    {"Insert", HostKey::insert},
    {"Delete", HostKey::del},
    {"c", HostKey::letterC},
    {"C", HostKey::letterC},
    {"Pause", HostKey::pause},
};

template <std::size_t size>
HostKey lookUp(const KeyName (&table)[size], std::string_view name) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [name](const KeyName& entry) { return entry.name == name; });
    return found != std::end(table) ? found->key : HostKey::other;
}

HostKeyPress hostKeyPress(const BrowserKeyPress& press) {
    HostKey key = lookUp(keypadCodes, press.code);
    if (key == HostKey::other) {
        key = lookUp(keyNames, press.key);
    }
    return HostKeyPress{key, press.ctrl, press.alt, press.numLock};
}

// A key that types text names one character; the named keys ("Enter", "Dead") have longer names.
bool isOneCharacter(std::string_view utf8) {
    const auto leadBytes = std::count_if(utf8.begin(), utf8.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
    return leadBytes == 1;
}

// Ctrl and the system key make shortcuts, not text; Ctrl with Alt is how some systems report
// AltGr, which types the characters printed on the right of the keys.
bool typesText(const BrowserKeyPress& press) {
    return isOneCharacter(press.key) && !press.meta && (!press.ctrl || press.alt);
}

bool isBrowserKey(const BrowserKeyPress& press, HostKey key) {
    switch (key) {
        case HostKey::f5:
        case HostKey::f11:
        case HostKey::f12:
            return true;
        case HostKey::left:
        case HostKey::right:
            return press.alt && !press.ctrl;
        case HostKey::letterC:
            return press.ctrl && (press.shift || press.textSelected);
        default:
            return false;
    }
}

}  // namespace

BrowserKeyResult keysFromBrowser(const BrowserKeyPress& press) {
    const HostKeyPress hostPress = hostKeyPress(press);
    if (isFullscreenToggle(hostPress)) {
        return {BrowserKeyUse::fullscreenToggle, {}};
    }
    if (hostPress.key == HostKey::f6) {
        return {BrowserKeyUse::leaveScreen, {}};
    }
    if (isBrowserKey(press, hostPress.key)) {
        return {};
    }
    std::vector<KeyEvent> keys;
    if (const auto key = keyFromPress(hostPress)) {
        keys.push_back(*key);
    } else if (typesText(press)) {
        keys = keysFromText(press.key);
    }
    if (keys.empty()) {
        return {};
    }
    if (hostPress.key == HostKey::escape) {
        return {BrowserKeyUse::sharedKeys, std::move(keys)};
    }
    return {BrowserKeyUse::consoleKeys, std::move(keys)};
}

}  // namespace hosts
