// The real quillmark program from the command line, without a display: numbers given as
// arguments or on standard input, refused entries and command lines, and the documents.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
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

class QuillmarkBinary : public testkit::BuiltProgramTest {
  protected:
    QuillmarkBinary() : BuiltProgramTest("quillmark") {}
};

const std::vector<std::string> numbers{"1994", "48000", "4", "9999999", "0040"};

TEST_F(QuillmarkBinary, NumbersPrintWhatPPrintsAfterEach) {
    std::vector<std::string> args = numbers;
    const testkit::ProgramResult result = run(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, printedByP(numbers));
    EXPECT_TRUE(dir.fileNames().empty());
}

TEST_F(QuillmarkBinary, ADashReadsTheNumbersFromStandardInput) {
    const testkit::ProgramResult result = run({"-"}, "1994\n48000\n4\n9999999\n0040\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, printedByP(numbers));
}

TEST_F(QuillmarkBinary, RefusedEntriesGetAMessageAndTheOthersAreConverted) {
    const testkit::ProgramResult result = run({"12a", "1994", "-", "12345678"}, "4,000\n7\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, printedByP({"1994", "7"}));
    EXPECT_EQ(result.err,
              "quillmark: '12a': Do not enter commas. Only digits 0 to 9\n"
              "quillmark: '4,000': Do not enter commas. Only digits 0 to 9\n"
              "quillmark: '12345678': more than 7 digits\n");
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
        const std::size_t equals = line.find(" = ");
        ASSERT_NE(equals, std::string::npos) << line;
        numerals.push_back(line.substr(equals + 3));
        expectedBack += numerals.back() + " = " + line.substr(0, equals) + "\n";
    }
    ASSERT_EQ(numerals.size(), values.size());
    EXPECT_EQ(numerals[3], "X\u0305L\u0305V\u0305MMM");
    const testkit::ProgramResult back = run(numerals);
    EXPECT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(back.out, expectedBack);
}

TEST_F(QuillmarkBinary, ANumeralNotInQuillmarksFormIsRefusedWithTheReason) {
    const testkit::ProgramResult result = run({"MMXXVI", "IC", "-"}, "mcmxciv\nV\u0305V\u0305\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "MMXXVI = 2026\nmcmxciv = 1994\n");
    EXPECT_EQ(result.err,
              "quillmark: 'IC': I stands only before V or X\n"
              "quillmark: 'V\u0305V\u0305': V\u0305 never stands twice in a row\n");
}

// Windows line ends are taken; a refused line is quoted safely and short, however long it is.
TEST_F(QuillmarkBinary, StandardInputLinesAreTakenAsTheyComeAndQuotedSafely) {
    const std::string longLine = "\x1b[31m" + std::string(3'000'000, 'x');
    const testkit::ProgramResult result = run({"-"}, "1994\r\n" + longLine + "\n7\r\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, printedByP({"1994", "7"}));
    EXPECT_EQ(result.err, "quillmark: '\\x1b[31m" + std::string(35, 'x') +
                              "\u2026': Do not enter commas. Only digits 0 to 9\n");
}

TEST_F(QuillmarkBinary, ThePrinterFileGetsTheLinesAppended) {
    std::ofstream(dir / "numerals.txt") << "an earlier line\n";
    const testkit::ProgramResult result = run({"--printer", "numerals.txt", "1994"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(testkit::fileText(dir / "numerals.txt"), "an earlier line\n" + printedByP({"1994"}));
}

class RefusedQuillmark : public QuillmarkBinary, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedQuillmark, EndsWithCodeTwoAMessageAndNothingWritten) {
    expectRefused(GetParam());
}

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
        RefusalCase{{"--unicode"}, "--unicode goes with numbers, not with the window"}),
    testkit::refusalCaseName);

TEST_F(QuillmarkBinary, EveryOptionIsInTheHelpTheManualPageAndTheReadme) {
    const testkit::ProgramResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    const std::string manual = testkit::sourceFile("data/quillmark.1");
    const std::string readme = testkit::sourceFile("README.md");
    for (const std::string option :
         {"--printer", "--fullscreen", "--scale", "--help", "--version", "--unicode"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " in --help";
    }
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
    EXPECT_NE(manual.find("\\fINUMBER\\fR"), std::string::npos);
}

}  // namespace
