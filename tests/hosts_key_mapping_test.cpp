// SPDX-License-Identifier: MIT
#include "hosts/keys/key_mapping.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using console::KeyEvent;
using hosts::HostKey;
using hosts::HostKeyPress;

// Checks how key presses from the host become the key events that console programs read, and which
// presses switch full screen. Each case pairs a press with the event it must give, where no event
// means that the mapping leaves the press alone, as with a key that types text. In a press the key
// is followed by flags for Ctrl, Alt and Num Lock. Leaving out the last one means Num Lock on, so
// the cases with keypad navigation spell out all the flags.
struct Case {
    const char* name;
    HostKeyPress press;
    std::optional<KeyEvent> key;
};

TEST(KeyMapping, KeyPressesBecomeTheConsoleKeysProgramsRead) {
    // The function key codes are not one run: F1 to F10 go from 59 to 68, but F11 is 133 and not
    // 69. Ctrl gives Left, Right and End codes of their own, while Ctrl+Home falls back to the
    // plain 71. Keypad digits move the cursor only with Num Lock off, and Ctrl does not change
    // them: keypad 1 gives 79 where Ctrl+End gives 117.
    const Case cases[] = {
        {"Enter", {HostKey::enter}, KeyEvent::character(13)},
        {"keypad Enter", {HostKey::keypadEnter}, KeyEvent::character(13)},
        {"Backspace", {HostKey::backspace}, KeyEvent::character(8)},
        {"Tab", {HostKey::tab}, KeyEvent::character(9)},
        {"Escape", {HostKey::escape}, KeyEvent::character(27)},
        {"F1", {HostKey::f1}, KeyEvent::extended(59)},
        {"F10", {HostKey::f10}, KeyEvent::extended(68)},
        {"F11", {HostKey::f11}, KeyEvent::extended(133)},
        {"F12", {HostKey::f12}, KeyEvent::extended(134)},
        {"Home", {HostKey::home}, KeyEvent::extended(71)},
        {"Up", {HostKey::up}, KeyEvent::extended(72)},
        {"Page Up", {HostKey::pageUp}, KeyEvent::extended(73)},
        {"Left", {HostKey::left}, KeyEvent::extended(75)},
        {"Right", {HostKey::right}, KeyEvent::extended(77)},
        {"End", {HostKey::end}, KeyEvent::extended(79)},
        {"Down", {HostKey::down}, KeyEvent::extended(80)},
        {"Page Down", {HostKey::pageDown}, KeyEvent::extended(81)},
        {"Insert", {HostKey::insert}, KeyEvent::extended(82)},
        {"Delete", {HostKey::del}, KeyEvent::extended(83)},
        {"Ctrl+Left", {HostKey::left, true}, KeyEvent::extended(115)},
        {"Ctrl+Right", {HostKey::right, true}, KeyEvent::extended(116)},
        {"Ctrl+End", {HostKey::end, true}, KeyEvent::extended(117)},
        {"Ctrl+Home has no Ctrl code of its own", {HostKey::home, true}, KeyEvent::extended(71)},
        {"Ctrl+C", {HostKey::letterC, true}, KeyEvent::breakKey()},
        {"Ctrl+Pause", {HostKey::pause, true}, KeyEvent::breakKey()},
        {"C alone types text", {HostKey::letterC}, std::nullopt},
        {"Pause alone", {HostKey::pause}, std::nullopt},
        {"a text key", {HostKey::other}, std::nullopt},
        {"keypad 7, Num Lock off", {HostKey::keypad7, false, false, false}, KeyEvent::extended(71)},
        {"keypad 8, Num Lock off", {HostKey::keypad8, false, false, false}, KeyEvent::extended(72)},
        {"keypad 9, Num Lock off", {HostKey::keypad9, false, false, false}, KeyEvent::extended(73)},
        {"keypad 4, Num Lock off", {HostKey::keypad4, false, false, false}, KeyEvent::extended(75)},
        {"keypad 6, Num Lock off", {HostKey::keypad6, false, false, false}, KeyEvent::extended(77)},
        {"keypad 1, Num Lock off", {HostKey::keypad1, false, false, false}, KeyEvent::extended(79)},
        {"keypad 2, Num Lock off", {HostKey::keypad2, false, false, false}, KeyEvent::extended(80)},
        {"keypad 3, Num Lock off", {HostKey::keypad3, false, false, false}, KeyEvent::extended(81)},
        {"keypad 0, Num Lock off", {HostKey::keypad0, false, false, false}, KeyEvent::extended(82)},
        {"keypad point, Num Lock off",
         {HostKey::keypadPeriod, false, false, false},
         KeyEvent::extended(83)},
        {"keypad 7, Num Lock on: text", {HostKey::keypad7}, std::nullopt},
        {"keypad 1 with Ctrl, Num Lock off: End, not Ctrl+End",
         {HostKey::keypad1, true, false, false},
         KeyEvent::extended(79)},
    };
    for (const Case& c : cases) {
        // The name is added to any failure in this round, since the line number is the same for
        // every case.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hosts::keyFromPress(c.press), c.key);
    }
}

// The toggle is asked about separately from the key mapping. A caller that wants Alt+Enter to
// switch the window has to make this check itself, as the mapping cases above say nothing about
// Alt.
TEST(KeyMapping, OnlyAltWithEitherEnterTogglesFullScreen) {
    EXPECT_TRUE(hosts::isFullscreenToggle({HostKey::enter, false, true}));
    EXPECT_TRUE(hosts::isFullscreenToggle({HostKey::keypadEnter, false, true}));
    EXPECT_FALSE(hosts::isFullscreenToggle({HostKey::enter}));
    // Ctrl in place of Alt must not switch, which also shows that the two flags are not mixed up.
    // The F1 case below shows that Alt alone is not enough.
    EXPECT_FALSE(hosts::isFullscreenToggle({HostKey::enter, true}));
    EXPECT_FALSE(hosts::isFullscreenToggle({HostKey::f1, false, true}));
}

}  // namespace
