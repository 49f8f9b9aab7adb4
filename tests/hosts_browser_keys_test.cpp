// SPDX-License-Identifier: MIT
#include "hosts/keys/browser_keys.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using console::KeyEvent;
using hosts::BrowserKeyPress;
using hosts::BrowserKeyUse;

struct Case {
    const char* name;
    BrowserKeyPress press;
    std::vector<KeyEvent> keys;  // none: the browser keeps the key
};

TEST(BrowserKeys, KeyPressesGiveTheKeysTheWindowGives) {
    const Case cases[] = {
        {"a letter", {"a", "KeyA"}, {KeyEvent::character('a')}},
        {"a capital", {"A", "KeyA"}, {KeyEvent::character('A')}},
        {"the blank", {" ", "Space"}, {KeyEvent::character(' ')}},
        {"a letter in code page 437", {"\xC3\xA9", "Digit2"}, {KeyEvent::character(130)}},
        {"a character code page 437 lacks", {"\xE2\x82\xAC", "KeyE"}, {}},
        {"Enter", {"Enter", "Enter"}, {KeyEvent::character(13)}},
        {"keypad Enter", {"Enter", "NumpadEnter"}, {KeyEvent::character(13)}},
        {"Backspace", {"Backspace", "Backspace"}, {KeyEvent::character(8)}},
        {"Tab", {"Tab", "Tab"}, {KeyEvent::character(9)}},
        {"Left", {"ArrowLeft", "ArrowLeft"}, {KeyEvent::extended(75)}},
        {"Ctrl+Left", {"ArrowLeft", "ArrowLeft", true}, {KeyEvent::extended(115)}},
        {"Ctrl+End", {"End", "End", true}, {KeyEvent::extended(117)}},
        {"Delete", {"Delete", "Delete"}, {KeyEvent::extended(83)}},
        {"F1", {"F1", "F1"}, {KeyEvent::extended(59)}},
        {"F10", {"F10", "F10"}, {KeyEvent::extended(68)}},
        {"reload, F5", {"F5", "F5"}, {}},
        {"full screen, F11", {"F11", "F11"}, {}},
        {"the developer tools, F12", {"F12", "F12"}, {}},
        {"back, Alt+Left", {"ArrowLeft", "ArrowLeft", false, true}, {}},
        {"forward, Alt+Right", {"ArrowRight", "ArrowRight", false, true}, {}},
        {"keypad 7, Num Lock off",
         {"Home", "Numpad7", false, false, false, false},
         {KeyEvent::extended(71)}},
        {"keypad 7, Num Lock on", {"7", "Numpad7"}, {KeyEvent::character('7')}},
        {"keypad plus", {"+", "NumpadAdd"}, {KeyEvent::character('+')}},
        {"Ctrl+C", {"c", "KeyC", true}, {KeyEvent::breakKey()}},
        {"Ctrl+C with Caps Lock", {"C", "KeyC", true}, {KeyEvent::breakKey()}},
        {"the inspector, Ctrl+Shift+C", {"C", "KeyC", true, false, false, true, true}, {}},
        {"copy, Ctrl+C with text selected",
         {"c", "KeyC", true, false, false, true, false, true},
         {}},
        {"c with text selected",
         {"c", "KeyC", false, false, false, true, false, true},
         {KeyEvent::character('c')}},
        {"Ctrl+Pause", {"Pause", "Pause", true}, {KeyEvent::breakKey()}},
        {"AltGr as Ctrl+Alt types its character",
         {"@", "KeyQ", true, true},
         {KeyEvent::character('@')}},
        {"a Ctrl shortcut", {"r", "KeyR", true}, {}},
        {"a system-key shortcut", {"a", "KeyA", false, false, true}, {}},
        {"Shift alone", {"Shift", "ShiftLeft"}, {}},
        {"a dead key", {"Dead", "BracketLeft"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const hosts::BrowserKeyResult result = hosts::keysFromBrowser(c.press);
        EXPECT_EQ(result.keys, c.keys);
        EXPECT_EQ(result.use, c.keys.empty() ? BrowserKeyUse::none : BrowserKeyUse::consoleKeys);
    }
}

TEST(BrowserKeys, AltWithEitherEnterTogglesFullScreenAndTypesNothing) {
    for (const char* code : {"Enter", "NumpadEnter"}) {
        SCOPED_TRACE(code);
        const hosts::BrowserKeyResult result = hosts::keysFromBrowser({"Enter", code, false, true});
        EXPECT_EQ(result.use, BrowserKeyUse::fullscreenToggle);
        EXPECT_TRUE(result.keys.empty());
    }
}

TEST(BrowserKeys, EscapeGoesToTheProgramAndStaysWithTheBrowser) {
    const hosts::BrowserKeyResult result = hosts::keysFromBrowser({"Escape", "Escape"});
    EXPECT_EQ(result.use, BrowserKeyUse::sharedKeys);
    EXPECT_EQ(result.keys, std::vector<KeyEvent>{KeyEvent::character(27)});
}

TEST(BrowserKeys, F6TakesTheKeyboardOffTheScreen) {
    const hosts::BrowserKeyResult result = hosts::keysFromBrowser({"F6", "F6"});
    EXPECT_EQ(result.use, BrowserKeyUse::leaveScreen);
    EXPECT_TRUE(result.keys.empty());
}

}  // namespace
