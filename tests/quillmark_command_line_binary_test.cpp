// The real quillmark program from the command line, without a display: numbers given as
// arguments or on standard input, refused entries and command lines, and the documents.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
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
        RefusalCase{{"1994", "--roman"}, "unknown option '--roman' (--help lists the options)"}),
    testkit::refusalCaseName);

TEST_F(QuillmarkBinary, EveryOptionIsInTheHelpTheManualPageAndTheReadme) {
    const testkit::ProgramResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    const std::string manual = testkit::sourceFile("data/quillmark.1");
    const std::string readme = testkit::sourceFile("README.md");
    for (const std::string option :
         {"--printer", "--fullscreen", "--scale", "--help", "--version"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " in --help";
    }
    EXPECT_NE(help.out.find("NUMBER..."), std::string::npos);
    for (const std::string example : {"quillmark 1994 48000", "quillmark -"}) {
        EXPECT_NE(help.out.find(example), std::string::npos) << example << " in --help";
        EXPECT_NE(readme.find(example), std::string::npos) << example << " in README";
    }
    EXPECT_NE(manual.find("quillmark 1994 48000"), std::string::npos);
    EXPECT_NE(manual.find("\\fINUMBER\\fR"), std::string::npos);
}

}  // namespace
