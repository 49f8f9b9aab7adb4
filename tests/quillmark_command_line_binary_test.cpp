// SPDX-License-Identifier: MIT
// The real quillmark program from the command line, without a display: numbers given as
// arguments or on standard input, refused entries and command lines, and the documents.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "quillmark_printed_by_p.hpp"
#include "testkit/built_program.hpp"
#include "testkit/scratch_dir.hpp"

namespace {

using testkit::RefusalCase;

// What P prints after each entry, as the program writes it.
std::string printedByP(const std::vector<std::string>& entries) {
    return testkit::joinedLines(quillmark_test::linesPrintedByP(entries));
}

// The fixture gives the program's name to BuiltProgramTest, which supplies run() and the scratch
// directory dir. The tests pass relative paths such as numerals.txt and then read them under dir,
// so they rely on the program running there.
class QuillmarkBinary : public testkit::BuiltProgramTest {
  protected:
    QuillmarkBinary() : BuiltProgramTest("quillmark") {}
};

// Two tests share these: 1994 and 4 need no bar, 48000 does, 9999999 is the largest number of
// seven digits, and 0040 has leading zeros. The test of the dash spells the same list out again as
// input lines, so change both together.
const std::vector<std::string> numbers{"1994", "48000", "4", "9999999", "0040"};

TEST_F(QuillmarkBinary, NumbersPrintWhatPPrintsAfterEach) {
    std::vector<std::string> args = numbers;
    const testkit::ProgramResult result = run(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, printedByP(numbers));
    // Without --printer the run must leave no file behind in the scratch directory.
    EXPECT_TRUE(dir.fileNames().empty());
}

TEST_F(QuillmarkBinary, ADashReadsTheNumbersFromStandardInput) {
    const testkit::ProgramResult result = run({"-"}, "1994\n48000\n4\n9999999\n0040\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, printedByP(numbers));
}

TEST_F(QuillmarkBinary, RefusedEntriesGetAMessageAndTheOthersAreConverted) {
    // Standard input is read at the place of the dash among the arguments, so the entries come in
    // the order 12a, 1994, 4,000, 7, 12345678. A refusal does not stop the run: 7 is still
    // converted after two of them, and the exit code 1 covers them all.
    const testkit::ProgramResult result = run({"12a", "1994", "-", "12345678"}, "4,000\n7\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, printedByP({"1994", "7"}));
    EXPECT_EQ(result.err,
              "quillmark: '12a': not a number: only digits 0 to 9, or a numeral of I, V, X, L, "
              "C, D and M\n"
              "quillmark: '4,000': Do not enter commas. Only digits 0 to 9\n"
              "quillmark: '12345678': more than 7 digits\n");
}

// What has no numeral, or is a number in another form than digits, gets a reason of its own, on
// the command line and on standard input alike.
TEST_F(QuillmarkBinary, EntriesWithoutANumeralSayWhy) {
    // The "--" ends the options, which lets -1 arrive as an entry. It gets no message itself,
    // while the "-" after it still stands for standard input. That input opens with an empty line,
    // which counts as an entry just as the empty argument does.
    const testkit::ProgramResult result =
        run({"", "0", "--", "-1", "+5", "1e3", "abc", "-", "4"}, "\n000\n-7\n2.5\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, printedByP({"4"}));
    EXPECT_EQ(result.err,
              "quillmark: '': an empty entry: no number to convert\n"
              "quillmark: '0': no Roman numeral has the value 0\n"
              "quillmark: '-1': no Roman numeral is negative\n"
              "quillmark: '+5': a sign is not taken: only digits 0 to 9\n"
              "quillmark: '1e3': an exponent is not taken: write the number in digits\n"
              "quillmark: 'abc': not a number: only digits 0 to 9, or a numeral of I, V, X, L, "
              "C, D and M\n"
              "quillmark: '': an empty entry: no number to convert\n"
              "quillmark: '000': no Roman numeral has the value 0\n"
              "quillmark: '-7': no Roman numeral is negative\n"
              "quillmark: '2.5': only whole numbers have Roman numerals\n");
}

// A few numbers through the program both ways; every number makes the round trip in
// quillmark_numeral_reading_test.
TEST_F(QuillmarkBinary, UnicodeNumeralsReadBackToTheirNumbers) {
    const std::vector<std::string> values{"1",       "3999",    "4000",   "48000",
                                          "1001000", "9888888", "9999999"};
    std::vector<std::string> args{"--unicode"};
    args.insert(args.end(), values.begin(), values.end());
    const testkit::ProgramResult there = run(args);
    ASSERT_EQ(there.exitCode, 0) << there.err;
    std::vector<std::string> numerals;
    std::string expectedBack;
    std::istringstream lines(there.out);
    for (std::string line; std::getline(lines, line);) {
        // A line such as "1994 = MCMXCIV" is split at " = ": the numeral becomes an argument of
        // the second run, and the swapped line "MCMXCIV = 1994" is what that run should print.
        const std::size_t equals = line.find(" = ");
        // This has to stop the test before the substr below: npos + 3 wraps round to 2, which
        // would cut a wrong numeral out of the line.
        ASSERT_NE(equals, std::string::npos) << line;
        numerals.push_back(line.substr(equals + 3));
        expectedBack += numerals.back() + " = " + line.substr(0, equals) + "\n";
    }
    // numerals[3] is read next, so a short list must end the test here. Index 3 is 48000: barred
    // XL is 40,000, barred V is 5,000 and MMM is 3,000.
    ASSERT_EQ(numerals.size(), values.size());
    EXPECT_EQ(numerals[3], "X\u0305L\u0305V\u0305MMM");
    const testkit::ProgramResult back = run(numerals);
    EXPECT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(back.out, expectedBack);
}

TEST_F(QuillmarkBinary, ANumeralNotInQuillmarksFormIsRefusedWithTheReason) {
    // A numeral is echoed as it was typed, so mcmxciv stays in lower case in the output.
    const testkit::ProgramResult result = run({"MMXXVI", "IC", "-"}, "mcmxciv\nV\u0305V\u0305\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "MMXXVI = 2026\nmcmxciv = 1994\n");
    EXPECT_EQ(result.err,
              "quillmark: 'IC': I stands only before V or X\n"
              "quillmark: 'V\u0305V\u0305': V\u0305 never stands twice in a row\n");
}

// Windows line ends are taken; a refused line is quoted safely and short, however long it is.
TEST_F(QuillmarkBinary, StandardInputLinesAreTakenAsTheyComeAndQuotedSafely) {
    // The escape byte and "[31m" are five characters, and 35 of the x's bring the quotation to
    // forty before the ellipsis. The escape byte counts as one, although the message spells it
    // with four characters.
    const std::string longLine = "\x1b[31m" + std::string(3'000'000, 'x');
    // The 7 after the long line shows that reading resumes at the next line end, and that the rest
    // of the three million characters is not taken as further entries.
    const testkit::ProgramResult result = run({"-"}, "1994\r\n" + longLine + "\n7\r\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, printedByP({"1994", "7"}));
    EXPECT_EQ(result.err, "quillmark: '\\x1b[31m" + std::string(35, 'x') +
                              "\u2026': not a number: only digits 0 to 9, or a numeral of I, V, "
                              "X, L, C, D and M\n");
}

// A line whose only end is a carriage return at the end of the input, as some programs write a
// last line, is the line without it.
TEST_F(QuillmarkBinary, ACarriageReturnEndsTheLastLine) {
    const testkit::ProgramResult result = run({"-"}, "12\r");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, printedByP({"12"}));
}

// -h is the help, as it is for tidewell, though arguments that are no option are entries.
TEST_F(QuillmarkBinary, DashHShowsTheHelp) {
    const testkit::ProgramResult help = run({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-h"}, std::vector<std::string>{"1994", "-h"}}) {
        const testkit::ProgramResult result = run(args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, help.out);
        EXPECT_EQ(result.err, "");
    }
}

// --printer - is standard output, as --png - is, and no file named "-" is made.
TEST_F(QuillmarkBinary, ThePrinterDashIsStandardOutput) {
    const testkit::ProgramResult result = run({"--printer", "-", "1994"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, printedByP({"1994"}));
    EXPECT_TRUE(dir.fileNames().empty());
}

// A socket cannot be printed to by its name, and the refusal says that it is one.
TEST_F(QuillmarkBinary, APrinterSocketIsRefusedAsASocket) {
    // A short folder of its own, as a socket's path has room for about a hundred bytes.
    std::string folder = "/tmp/quillmark-socket-XXXXXX";
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/printer";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    expectRefused({{"--printer", path, "1994"},
                   "cannot open the printer file '" + path + "': it is a socket, not a file"});
    ::close(fd);
    std::filesystem::remove_all(folder);
}

TEST_F(QuillmarkBinary, ThePrinterFileGetsTheLinesAppended) {
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before the program opens it.
    std::ofstream(dir / "numerals.txt") << "an earlier line\n";
    const testkit::ProgramResult result = run({"--printer", "numerals.txt", "1994"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // With --printer the lines go to the file instead of standard output.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(testkit::fileText(dir / "numerals.txt"), "an earlier line\n" + printedByP({"1994"}));
}

class RefusedQuillmark : public QuillmarkBinary, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedQuillmark, EndsWithCodeTwoAMessageAndNothingWritten) {
    expectRefused(GetParam());
}

// An option is checked whether it stands before or after the number, and "--printer a.txt" and
// "--printer=b.txt" count as the same option. An escape byte in an argument is expected back as
// the visible text \x1b. refusalCaseName names the tests, and GoogleTest needs those names to be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedQuillmark,
    testing::Values(
        RefusalCase{{"1994", "--fullscreen"},
                    "--fullscreen goes with the window, not with numbers"},
        RefusalCase{{"--scale", "3", "1994"}, "--scale goes with the window, not with numbers"},
        RefusalCase{{"--printer", "missing/numerals.txt", "1994"},
                    "cannot open the printer file 'missing/numerals.txt': No such file or "
                    "directory"},
        RefusalCase{{"1994", "--roman"}, "unknown option '--roman' (--help lists the options)"},
        RefusalCase{{"--unicode"}, "--unicode goes with numbers, not with the window"},
        RefusalCase{{"--printer", "a.txt", "--printer=b.txt", "1994"}, "--printer is given twice"},
        RefusalCase{{"--unicode=yes", "1994"}, "--unicode takes no value"},
        RefusalCase{{"--printer=missing/\x1b[2J", "1994"},
                    "cannot open the printer file 'missing/\\x1b[2J': No such file or directory"},
        RefusalCase{{"1994", "--\x1b[31m"},
                    "unknown option '--\\x1b[31m' (--help lists the options)"}),
    testkit::refusalCaseName);

// After "--" every argument is an entry, also one that starts with "-"; --unicode twice is
// --unicode once.
TEST_F(QuillmarkBinary, TwoDashesEndTheOptions) {
    const testkit::ProgramResult result =
        run({"--unicode", "--printer=numerals.txt", "--unicode", "--", "5", "--unicode", "-1"});
    EXPECT_EQ(result.exitCode, 1);
    // The file gets only the line of the accepted 5; the refusals go to standard error even when a
    // printer file is given.
    EXPECT_EQ(testkit::fileText(dir / "numerals.txt"), "5 = V\n");
    EXPECT_EQ(result.err,
              "quillmark: '--unicode': not a number: only digits 0 to 9, or a numeral of I, V, X, "
              "L, C, D and M\n"
              "quillmark: '-1': no Roman numeral is negative\n");
}

// --help fits a terminal of 80 columns, and the examples' descriptions stand in one column,
// that of "echo IC | quillmark -" too.
TEST_F(QuillmarkBinary, TheHelpFitsEightyColumns) {
    const testkit::ProgramResult help = run({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    const testkit::HelpLayout layout = testkit::helpLayout(help.out);
    EXPECT_EQ(layout.tooWide, std::vector<std::string>{});
    // The two leading spaces, the 21 characters of "echo IC | quillmark -" and nine more spaces
    // make 32, the column where its description begins, counted from zero.
    EXPECT_EQ(layout.descriptionColumns, (std::set<std::size_t>{32}));
    EXPECT_NE(help.out.find("  echo IC | quillmark -         'IC': "), std::string::npos);
}

// The manual page shows in the C locale without a warning, in ASCII alone: no combining
// overline, ellipsis or Greek letter that such a terminal cannot show.
TEST_F(QuillmarkBinary, TheManualPageShowsInTheCLocaleWithoutWarnings) {
    const testkit::ShownManualPage shown = testkit::manualPageInCLocale("data/quillmark.1");
    EXPECT_EQ(shown.warnings, "");
    // An empty page would have no warnings and nothing beyond ASCII either, so finding the heading
    // proves that text was shown.
    EXPECT_NE(shown.text.find("SYNOPSIS"), std::string::npos);
    EXPECT_EQ(shown.beyondAscii, "") << shown.text;
}

TEST_F(QuillmarkBinary, EveryOptionIsInTheHelpTheManualPageAndTheReadme) {
    const testkit::ProgramResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    const std::string manual = testkit::sourceFile("data/quillmark.1");
    const std::string readme = testkit::sourceFile("README.md");
    for (const std::string option :
         {"--printer", "--fullscreen", "--scale", "--help", "--version", "--unicode"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " in --help";
    }
    // The page's source writes the hyphens of an option as \-, so the search is for that form. The
    // README is searched with the opening backquote alone, which also finds the option with an
    // argument after it.
    EXPECT_NE(manual.find("\\-\\-unicode"), std::string::npos) << "--unicode in man";
    EXPECT_NE(readme.find("`--unicode"), std::string::npos) << "--unicode in README";
    EXPECT_NE(help.out.find("NUMBER-OR-NUMERAL..."), std::string::npos);
    for (const std::string example :
         {"quillmark 1994 48000", "quillmark -", "quillmark --unicode 48000", "quillmark MMXXVI"}) {
        EXPECT_NE(help.out.find(example), std::string::npos) << example << " in --help";
        EXPECT_NE(readme.find(example), std::string::npos) << example << " in README";
    }
    for (const std::string example :
         {"quillmark 1994 48000", "quillmark \\-\\-unicode 48000", "quillmark MMXXVI", "*Break*"}) {
        EXPECT_NE(manual.find(example), std::string::npos) << example << " in man";
    }
    // In the page's source \fI switches to italic and \fR back to roman, so this finds NUMBER set
    // as a placeholder.
    EXPECT_NE(manual.find("\\fINUMBER\\fR"), std::string::npos);
}

}  // namespace
