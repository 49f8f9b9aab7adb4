// SPDX-License-Identifier: MIT
#include "hosts/keys/key_mapping.hpp"

#include <cstdint>
#include <span>

namespace hosts {

using console::KeyEvent;
namespace keycode = console::keycode;
namespace scan = console::scan;
namespace {

struct KeyScan {
    HostKey key;
    std::uint8_t scanCode;
};

// F1 to F9 have consecutive codes counted from scan::f1, so F5 is scan::f1 + 4; the later function
// keys use constants of their own.
constexpr KeyScan extendedKeys[] = {
    {HostKey::f1, scan::f1},         {HostKey::f2, scan::f1 + 1},
    {HostKey::f3, scan::f1 + 2},     {HostKey::f4, scan::f1 + 3},
    {HostKey::f5, scan::f1 + 4},     {HostKey::f6, scan::f1 + 5},
    {HostKey::f7, scan::f1 + 6},     {HostKey::f8, scan::f1 + 7},
    {HostKey::f9, scan::f1 + 8},     {HostKey::f10, scan::f10},
    {HostKey::f11, scan::f11},       {HostKey::f12, scan::f12},
    {HostKey::home, scan::home},     {HostKey::up, scan::up},
    {HostKey::pageUp, scan::pageUp}, {HostKey::left, scan::left},
    {HostKey::right, scan::right},   {HostKey::end, scan::end},
    {HostKey::down, scan::down},     {HostKey::pageDown, scan::pageDown},
    {HostKey::insert, scan::insert}, {HostKey::del, scan::del},
};

// Only these keys have a separate code with Ctrl; the others keep their plain one.
constexpr KeyScan ctrlExtendedKeys[] = {
    {HostKey::left, scan::ctrlLeft},
    {HostKey::right, scan::ctrlRight},
    {HostKey::end, scan::ctrlEnd},
};

// The keypad's navigation keys, which type no text while Num Lock is off.
constexpr KeyScan keypadKeys[] = {
    {HostKey::keypad7, scan::home},   {HostKey::keypad8, scan::up},
    {HostKey::keypad9, scan::pageUp}, {HostKey::keypad4, scan::left},
    {HostKey::keypad6, scan::right},  {HostKey::keypad1, scan::end},
    {HostKey::keypad2, scan::down},   {HostKey::keypad3, scan::pageDown},
    {HostKey::keypad0, scan::insert}, {HostKey::keypadPeriod, scan::del},
};

std::optional<std::uint8_t> lookUp(std::span<const KeyScan> table, HostKey key) {
    for (const KeyScan& entry : table) {
        if (entry.key == key) {
            return entry.scanCode;
        }
    }
    return std::nullopt;
}

// The special tables come first and fall through when they lack the key: Ctrl+Left gives ctrlLeft,
// but Ctrl+Home gives plain home. Keypad 4 gives left with Num Lock off; with it on, no table
// matches and the digit is left to the text path.
std::optional<std::uint8_t> extendedScanCode(const HostKeyPress& press) {
    if (press.ctrl) {
        if (const auto scanCode = lookUp(ctrlExtendedKeys, press.key)) {
            return scanCode;
        }
    }
    if (!press.numLock) {
        if (const auto scanCode = lookUp(keypadKeys, press.key)) {
            return scanCode;
        }
    }
    return lookUp(extendedKeys, press.key);
}

bool isEnter(HostKey key) {
    return key == HostKey::enter || key == HostKey::keypadEnter;
}

}  // namespace

// Alt is not looked at, so Alt+Enter would come out as a plain Enter. A host that switches full
// screen with it has to ask isFullscreenToggle first, as keysFromBrowser does.
std::optional<KeyEvent> keyFromPress(const HostKeyPress& press) {
    if (isEnter(press.key)) {
        return KeyEvent::character(keycode::enter);
    }
    switch (press.key) {
        case HostKey::backspace:
            return KeyEvent::character(keycode::backspace);
        case HostKey::tab:
            return KeyEvent::character(keycode::tab);
        case HostKey::escape:
            return KeyEvent::character(keycode::escape);
        default:
            break;
    }
    // Without Ctrl neither key is in the tables below, so C is left to the text path and Pause
    // gives nothing.
    if (press.ctrl && (press.key == HostKey::letterC || press.key == HostKey::pause)) {
        return KeyEvent::breakKey();
    }
    if (const auto scanCode = extendedScanCode(press)) {
        return KeyEvent::extended(*scanCode);
    }
    return std::nullopt;
}

bool isFullscreenToggle(const HostKeyPress& press) {
    // Both Enter keys count, and Ctrl makes no difference.
    return press.alt && isEnter(press.key);
}

}  // namespace hosts
