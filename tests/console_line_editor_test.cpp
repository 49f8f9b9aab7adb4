// SPDX-License-Identifier: MIT
#include "console/line_editor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using console::EditStatus;
using console::KeyEvent;
using console::LineEditor;
namespace scan = console::scan;

// A key script: ordinary characters from a string, extended keys by scan code.
struct Keys {
    // Fed to the editor in this order, one event per feed call.
    std::vector<KeyEvent> events;

    // Returns the script itself so that calls can be chained. The cast keeps bytes above 127 from
    // turning into negative codes where char is signed.
    Keys& type(const std::string& text) {
        for (const char c : text) {
            events.push_back(KeyEvent::character(static_cast<std::uint8_t>(c)));
        }
        return *this;
    }
    Keys& press(std::uint8_t scanCode) {
        events.push_back(KeyEvent::extended(scanCode));
        return *this;
    }
    // Takes a character by its number, for control codes such as 8 (backspace) and 9 (tab) and for
    // high bytes such as 171.
    Keys& key(std::uint8_t code) {
        events.push_back(KeyEvent::character(code));
        return *this;
    }
};

// Returns the status of the last event only: a beep or a finished line earlier in the script is
// overwritten. An empty script gives more.
EditStatus feedAll(LineEditor& editor, const Keys& keys) {
    EditStatus status = EditStatus::more;
    for (const KeyEvent& event : keys.events) {
        status = editor.feed(event);
    }
    return status;
}

// The name becomes the test name, so it must be unique and hold only letters, digits and
// underscores. The cursor is a zero-based offset into the text, and equals the text's length when
// it stands at the end.
struct EditCase {
    const char* name;
    Keys keys;
    std::string text;
    std::size_t cursor;
};

class LineEditorKeys : public testing::TestWithParam<EditCase> {};

// Starts from a new editor, which overwrites until Ins is pressed. The last key of each script
// must leave the status at more, so keys that do nothing must not beep.
TEST_P(LineEditorKeys, LeavesTextAndCursor) {
    LineEditor editor;
    const EditStatus status = feedAll(editor, GetParam().keys);
    EXPECT_EQ(status, EditStatus::more);
    EXPECT_EQ(editor.text, GetParam().text);
    EXPECT_EQ(editor.cursor, GetParam().cursor);
}

// A line with no room left: one more character can replace another but cannot lengthen it.
const std::string full(console::maxLineLength, 'a');

// Typing "ab", Left, "XYZ" replaces the b and then appends, giving "aXYZ" with the cursor at 4. In
// "one two  three" the words start at 0, 4 and 9, which are the offsets the word jumps land on.
// Tab stops lie 8 apart: from offset 2 a tab adds 6 blanks, and from offset 8, already a stop, it
// adds 8. A tab inserts even in overwrite mode. Overwriting works on a full line because the
// length does not change.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorKeys,
    testing::Values(
        EditCase{"typing", Keys{}.type("abc"), "abc", 3},
        EditCase{"typingOverwritesAtCursor", Keys{}.type("abc").press(scan::home).type("X"), "Xbc",
                 1},
        EditCase{"overwritingRunsOnPastTheEnd", Keys{}.type("ab").press(scan::left).type("XYZ"),
                 "aXYZ", 4},
        EditCase{"insertAfterIns",
                 Keys{}.type("abc").press(scan::home).press(scan::insert).type("XY"), "XYabc", 2},
        EditCase{
            "secondInsReturnsToOverwrite",
            Keys{}.type("abc").press(scan::home).press(scan::insert).press(scan::insert).type("X"),
            "Xbc", 1},
        EditCase{"backspaceAtEnd", Keys{}.type("abc").key(8), "ab", 2},
        EditCase{"backspaceInside", Keys{}.type("abc").press(scan::left).key(8), "ac", 1},
        EditCase{"backspaceAtStartDoesNothing", Keys{}.type("abc").press(scan::home).key(8), "abc",
                 0},
        EditCase{"delAtCursor", Keys{}.type("abc").press(scan::home).press(scan::del), "bc", 0},
        EditCase{"delAtEndDoesNothing", Keys{}.type("abc").press(scan::del), "abc", 3},
        EditCase{"leftStopsAtStart",
                 Keys{}.type("ab").press(scan::left).press(scan::left).press(scan::left), "ab", 0},
        EditCase{"rightStopsAtEnd",
                 Keys{}
                     .type("ab")
                     .press(scan::home)
                     .press(scan::right)
                     .press(scan::right)
                     .press(scan::right),
                 "ab", 2},
        EditCase{"homeAndEnd", Keys{}.type("abc").press(scan::home).press(scan::end), "abc", 3},
        EditCase{"ctrlEndErasesToTheEnd",
                 Keys{}
                     .type("abcdef")
                     .press(scan::home)
                     .press(scan::right)
                     .press(scan::right)
                     .press(scan::ctrlEnd),
                 "ab", 2},
        EditCase{"ctrlEndAtEndKeepsAll", Keys{}.type("abc").press(scan::ctrlEnd), "abc", 3},
        EditCase{"ctrlLeftToWordStart", Keys{}.type("one two  three").press(scan::ctrlLeft),
                 "one two  three", 9},
        EditCase{"ctrlLeftFromInsideAWord",
                 Keys{}.type("one two").press(scan::left).press(scan::ctrlLeft), "one two", 4},
        EditCase{"ctrlLeftTwiceSkipsBlanks",
                 Keys{}.type("one two  three").press(scan::ctrlLeft).press(scan::ctrlLeft),
                 "one two  three", 4},
        EditCase{"ctrlLeftStopsAtStart",
                 Keys{}.type("  one").press(scan::ctrlLeft).press(scan::ctrlLeft), "  one", 0},
        EditCase{"ctrlRightToNextWord",
                 Keys{}.type("one two  three").press(scan::home).press(scan::ctrlRight),
                 "one two  three", 4},
        EditCase{"ctrlRightSkipsBlanks",
                 Keys{}
                     .type("one two  three")
                     .press(scan::home)
                     .press(scan::ctrlRight)
                     .press(scan::ctrlRight),
                 "one two  three", 9},
        EditCase{
            "ctrlRightFromLastWordGoesToEnd",
            Keys{}.type("one two").press(scan::home).press(scan::ctrlRight).press(scan::ctrlRight),
            "one two", 7},
        EditCase{"tabToNextStop", Keys{}.type("ab").key(9), "ab      ", 8},
        EditCase{"tabOnAStopTakesAWholeStep", Keys{}.type("abcdefgh").key(9), "abcdefgh        ",
                 16},
        EditCase{"tabInsertsEvenWhileOverwriting", Keys{}.type("abcd").press(scan::home).key(9),
                 "        abcd", 8},
        EditCase{"otherControlCodesAreNotTyped", Keys{}.type("a").key(1).key(27).key(0).type("b"),
                 "ab", 2},
        EditCase{
            "unusedExtendedKeysDoNothing",
            Keys{}.type("ab").press(scan::up).press(scan::down).press(scan::f1).press(scan::pageUp),
            "ab", 2},
        EditCase{"highBytesAreTyped", Keys{}.key(171).key(219), "\xAB\xDB", 2},
        EditCase{"overwritingAFullLine", Keys{}.type(full).press(scan::home).type("b"),
                 std::string("b").append(full, 1), 1}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// Enter is reported but not added to the text, which stays readable afterwards. Break has a status
// of its own, so a caller can tell it from a finished line.
TEST(LineEditor, EnterEndsTheLineAndBreakIsReported) {
    LineEditor editor;
    EXPECT_EQ(feedAll(editor, Keys{}.type("ab")), EditStatus::more);
    EXPECT_EQ(editor.feed(KeyEvent::character(13)), EditStatus::done);
    EXPECT_EQ(editor.text, "ab");
    EXPECT_EQ(editor.feed(KeyEvent::breakKey()), EditStatus::breakKey);
}

TEST(LineEditor, TabStopsCountScreenColumnsFromTheStartCell) {
    struct Case {
        int tabOrigin;
        std::size_t blanks;
    };
    // A tab adds 8 - origin % 8 blanks. Origin 13 is 5 past a stop and needs 3, origin 79 is 7
    // past and needs 1, and origins 0 and 16 are on a stop and take a whole step of 8.
    for (const Case c : {Case{0, 8}, Case{16, 8}, Case{13, 3}, Case{7, 1}, Case{79, 1}}) {
        LineEditor editor;
        editor.tabOrigin = c.tabOrigin;
        EXPECT_EQ(editor.feed(KeyEvent::character(9)), EditStatus::more);
        EXPECT_EQ(editor.text, std::string(c.blanks, ' ')) << "origin " << c.tabOrigin;
        EXPECT_EQ(editor.cursor, c.blanks);
    }
}

// A refused character changes neither the text nor the cursor; the beep is its sole effect.
TEST(LineEditor, AFullLineBeepsAtAFurtherCharacter) {
    LineEditor editor;
    EXPECT_EQ(feedAll(editor, Keys{}.type(full)), EditStatus::more);
    EXPECT_EQ(editor.feed(KeyEvent::character('b')), EditStatus::beep);
    EXPECT_EQ(editor.text, full);
    EXPECT_EQ(editor.cursor, full.size());
}

// In insert mode the character is refused even at the start of the line, since it would push the
// length past the limit. In overwrite mode the same key would be accepted there.
TEST(LineEditor, AFullLineBeepsWhenInserting) {
    LineEditor editor;
    // The status is ignored because the key under test is the one fed next.
    feedAll(editor, Keys{}.type(full).press(scan::home).press(scan::insert));
    EXPECT_EQ(editor.feed(KeyEvent::character('b')), EditStatus::beep);
    EXPECT_EQ(editor.text, full);
    EXPECT_EQ(editor.cursor, 0U);
}

// Offset 250 is 2 past the stop at 248, so the tab wants 6 blanks, but only 5 fit below the limit
// of 255. Those 5 are kept and the beep reports the missing one, so a beep does not always mean
// that nothing changed.
TEST(LineEditor, TabFillsWhatRoomIsLeftThenBeeps) {
    LineEditor editor;
    feedAll(editor, Keys{}.type(std::string(250, 'a')));
    EXPECT_EQ(editor.feed(KeyEvent::character(9)), EditStatus::beep);
    EXPECT_EQ(editor.text, std::string(250, 'a') + std::string(5, ' '));
    EXPECT_EQ(editor.cursor, console::maxLineLength);
}

}  // namespace
