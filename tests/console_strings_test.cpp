// SPDX-License-Identifier: MIT
#include "console/strings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using console::terminalSafeText;

// An input and its expected escaped form. The input is a string_view so that it can carry a NUL
// byte: "a\0b" is given with its length 3, as a plain literal would end at the NUL.
struct SafeCase {
    std::string_view text;
    std::string_view safe;
};

TEST(TerminalSafeText, EscapesWhatWouldSteerATerminal) {
    const SafeCase cases[] = {
        {"MMXXVI", "MMXXVI"},
        {"\x1b[2J", "\\x1b[2J"},
        {std::string_view("a\0b", 3), "a\\x00b"},
        {"\r\t\x7f", "\\r\\t\\x7f"},
        {"X\u0305\u00e9\u2026", "X\u0305\u00e9\u2026"},
        // C1 controls, a stray continuation byte, a cut sequence, an overlong form, a surrogate.
        {"\u0085\u009b", "\\u0085\\u009b"},
        {"\x80", "\\x80"},
        {"\xcc", "\\xcc"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
    };
    // The limit of 40 is longer than any of these texts, so nothing is cut here and only the
    // escaping is tested.
    for (const SafeCase& c : cases) {
        SCOPED_TRACE(c.safe);
        EXPECT_EQ(terminalSafeText(c.text, 40), c.safe);
    }
}

TEST(TerminalSafeText, CountsCharactersAndMarksWhatIsLeftOut) {
    // The ellipsis comes on top of the limit: four characters are kept and the mark follows as a
    // fifth.
    EXPECT_EQ(terminalSafeText("abcdef", 4), "abcd\u2026");
    EXPECT_EQ(terminalSafeText("abcd", 4), "abcd");
    // The third argument asks for the mark even though the text fits.
    EXPECT_EQ(terminalSafeText("abcd", 4, true), "abcd\u2026");
    EXPECT_EQ(terminalSafeText("\u00e9\u00e9\u00e9", 2), "\u00e9\u00e9\u2026");
    // An escape counts as the one character it stands for, not as the four it prints.
    EXPECT_EQ(terminalSafeText("\x1b\x1b\x1b", 2), "\\x1b\\x1b\u2026");
}

}  // namespace
