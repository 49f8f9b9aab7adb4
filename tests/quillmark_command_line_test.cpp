// SPDX-License-Identifier: MIT
#include "quillmark/command_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/host_options.hpp"
#include "quillmark_printed_by_p.hpp"
#include "testkit/built_program.hpp"

namespace {

using quillmark::Entry;
using quillmark::NumeralStyle;

// What one conversion leaves behind: the text it appended and, when the entry was refused, the
// message.
struct Converted {
    std::string lines;
    std::optional<std::string> refusal;
};

// Each call starts from empty `lines`, so a test sees the text of its own entry alone.
// `convertEntry` appends to `lines` and returns the refusal, or nullopt when the entry was taken.
Converted converted(const Entry& entry, NumeralStyle style = NumeralStyle::printed) {
    Converted result;
    result.refusal = quillmark::convertEntry(entry, style, result.lines);
    return result;
}

TEST(QuillmarkCommandLine, EachNumberPrintsWhatPPrintsAfterIt) {
    for (const std::string entry : {"1994", "48000", "4000", "0012", "9999999", "1234567"}) {
        SCOPED_TRACE(entry);
        const Converted result = converted({entry});
        EXPECT_EQ(result.refusal, std::nullopt);
        EXPECT_EQ(result.lines, testkit::joinedLines(quillmark_test::linesPrintedByP({entry})));
    }
    // Written out by hand, so that this check does not lean on `linesPrintedByP`: eight spaces
    // span "48000 = ", then three bars stand over X, L and V (45 thousands), and MMM adds 3000
    // without bars.
    EXPECT_EQ(converted({"48000"}).lines, "        ___\n48000 = XLVMMM\n");
}

// U+0305 comes after the letter it covers, so the bars need no line of their own above the
// numeral.
TEST(QuillmarkCommandLine, TheUnicodeStyleWritesOneLineWithCombiningOverlines) {
    EXPECT_EQ(converted({"48000"}, NumeralStyle::unicode).lines,
              "48000 = X\u0305L\u0305V\u0305MMM\n");
    EXPECT_EQ(converted({"1994"}, NumeralStyle::unicode).lines, "1994 = MCMXCIV\n");
    // Zero has no numeral, so not even "0 = " is written.
    EXPECT_EQ(converted({"0"}, NumeralStyle::unicode).lines, "");
}

TEST(QuillmarkCommandLine, ANumeralGivesItsNumberInEitherStyle) {
    for (const NumeralStyle style : {NumeralStyle::printed, NumeralStyle::unicode}) {
        EXPECT_EQ(converted({"MMXXVI"}, style).lines, "MMXXVI = 2026\n");
        // Small letters are read like capitals and echoed as typed: barred xl is 40000, barred v
        // is 5000 and mmm is 3000.
        EXPECT_EQ(converted({"x\u0305l\u0305v\u0305mmm"}, style).lines,
                  "x\u0305l\u0305v\u0305mmm = 48000\n");
    }
}

TEST(QuillmarkCommandLine, RefusalsQuoteTheEntrySafelyAndSayWhy) {
    struct Case {
        Entry entry;
        std::string message;
    };
    // One character more than a message quotes: 40 nines are shown, and the ellipsis stands for
    // the last.
    const std::string fortyOne(41, '9');
    const std::string notNumber =
        "not a number: only digits 0 to 9, or a numeral of I, V, X, L, C, D and M";
    // In the last four cases the first flag marks text that is only the start of a line, and the
    // second says whether the whole line is digits. So "12345" is too long with the second flag
    // set and not a number without it. The NUL case passes its length, 3, since a plain literal
    // would end at the NUL.
    const Case cases[] = {
        // The converter takes these, but they have no numeral.
        {{""}, "'': an empty entry: no number to convert"},
        {{"0"}, "'0': no Roman numeral has the value 0"},
        {{"0000000"}, "'0000000': no Roman numeral has the value 0"},
        // A number in a form that is not digits alone, and no number at all.
        {{"-1"}, "'-1': no Roman numeral is negative"},
        {{"+5"}, "'+5': a sign is not taken: only digits 0 to 9"},
        {{"1e3"}, "'1e3': an exponent is not taken: write the number in digits"},
        {{"2E+5"}, "'2E+5': an exponent is not taken: write the number in digits"},
        {{"2.5"}, "'2.5': only whole numbers have Roman numerals"},
        {{"abc"}, "'abc': " + notNumber},
        {{"-"}, "'-': " + notNumber},
        {{"e3"}, "'e3': " + notNumber},
        {{"12a"}, "'12a': " + notNumber},
        {{"1,000"}, "'1,000': Do not enter commas. Only digits 0 to 9"},
        {{"12345678"}, "'12345678': more than 7 digits"},
        {{"P"}, "'P': " + notNumber},
        {{"IC"}, "'IC': I stands only before V or X"},
        {{"mmxxixx"}, "'mmxxixx': X cannot follow IX"},
        {{"\x1b[2J"}, "'\\x1b[2J': " + notNumber},
        {{std::string_view("1\0002", 3)}, "'1\\x002': " + notNumber},
        {{fortyOne}, "'9999999999999999999999999999999999999999\u2026': more than 7 digits"},
        // The start of a long line of standard input, and what is known of the rest.
        {{"12345", true, true}, "'12345\u2026': more than 7 digits"},
        {{"12345", true, false}, "'12345\u2026': " + notNumber},
        {{"MMMM", true, false}, "'MMMM\u2026': M stands at most three times in a row"},
        {{"MMM", true, false}, "'MMM\u2026': longer than any numeral"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Converted result = converted(c.entry);
        EXPECT_EQ(result.refusal, c.message);
        // A refused entry must leave no partial line among the converted ones.
        EXPECT_EQ(result.lines, "");
    }
}

// An entry, or "-" for standard input, chooses numbers; without either the window is meant. The 3
// after --scale is that option's value, not an entry.
TEST(QuillmarkCommandLine, WindowOptionsGoWithTheWindowOnly) {
    struct Case {
        std::vector<std::string_view> args;
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {{"1994", "--printer", "list.txt"}, std::nullopt},
        {{"--unicode", "1994"}, std::nullopt},
        {{"1994", "--fullscreen"}, "--fullscreen goes with the window, not with numbers"},
        {{"--scale", "3", "-"}, "--scale goes with the window, not with numbers"},
        {{"--unicode"}, "--unicode goes with numbers, not with the window"},
    };
    for (const Case& c : cases) {
        // The last argument names the case, so `args` must not be empty.
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(
            quillmark::optionsRefusal(hosts::parseCommandLine(c.args, quillmark::programInfo())),
            c.refusal);
    }
}

}  // namespace
