#include "quillmark/command_line.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "hosts/host_options.hpp"
#include "quillmark_printed_by_p.hpp"

namespace {

struct Printout {
    int exitCode = 0;
    std::vector<std::string> lines;
    std::string errors;
};

Printout printConversions(const std::vector<std::string>& entries, int failAfterLines = -1) {
    Printout printout;
    std::ostringstream errors;
    printout.exitCode = quillmark::printConversions(
        entries,
        [&](std::string_view line) {
            if (static_cast<int>(printout.lines.size()) == failAfterLines) {
                return std::make_error_code(std::errc::no_space_on_device);
            }
            printout.lines.emplace_back(line);
            return std::error_code{};
        },
        errors);
    printout.errors = errors.str();
    return printout;
}

TEST(QuillmarkCommandLine, EachNumberPrintsWhatPPrintsAfterIt) {
    const std::vector<std::string> entries{"1994", "48000",   "4000",    "0",
                                           "0012", "9999999", "1234567", ""};
    std::vector<std::string> expected;
    for (const std::string& entry : entries) {
        const std::vector<std::string> lines = quillmark_test::linesPrintedByP({entry});
        ASSERT_EQ(lines.size(), 2u) << entry;
        expected.insert(expected.end(), lines.begin(), lines.end());
    }
    const Printout printout = printConversions(entries);
    EXPECT_EQ(printout.exitCode, 0);
    EXPECT_EQ(printout.lines, expected);
    EXPECT_EQ(printout.errors, "");
    EXPECT_EQ(expected[2], "        ___");
    EXPECT_EQ(expected[3], "48000 = XLVMMM");
}

TEST(QuillmarkCommandLine, RefusedEntriesAreReportedAndTheOthersStillConverted) {
    const Printout printout =
        printConversions({"12a", "1994", "1,000", "12345678", "P", "-5", "7"});
    EXPECT_EQ(printout.exitCode, 1);
    EXPECT_EQ(printout.lines, (std::vector<std::string>{"", "1994 = MCMXCIV", "", "7 = VII"}));
    EXPECT_EQ(printout.errors,
              "quillmark: '12a': Do not enter commas. Only digits 0 to 9\n"
              "quillmark: '1,000': Do not enter commas. Only digits 0 to 9\n"
              "quillmark: '12345678': more than 7 digits\n"
              "quillmark: 'P': Do not enter commas. Only digits 0 to 9\n"
              "quillmark: '-5': Do not enter commas. Only digits 0 to 9\n");
}

TEST(QuillmarkCommandLine, APrinterFaultEndsThePrinting) {
    const Printout printout = printConversions({"1", "2", "3"}, 3);
    EXPECT_EQ(printout.exitCode, 1);
    EXPECT_EQ(printout.lines, (std::vector<std::string>{"", "1 = I", ""}));
    EXPECT_EQ(printout.errors, "quillmark: Device fault: No space left on device\n");
}

TEST(QuillmarkCommandLine, ADashStandsForTheLinesOfStandardInput) {
    std::istringstream in("1994\n48000\n\n7");
    const std::vector<std::string> operands{"1", "-", "2", "-"};
    EXPECT_EQ(quillmark::commandLineEntries(operands, in),
              (std::vector<std::string>{"1", "1994", "48000", "", "7", "2"}));
}

TEST(QuillmarkCommandLine, WindowOptionsGoWithTheWindowOnly) {
    struct Case {
        std::vector<std::string_view> args;
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {{"1994", "--printer", "list.txt"}, std::nullopt},
        {{"1994", "--fullscreen"}, "--fullscreen goes with the window, not with numbers"},
        {{"--scale", "3", "-"}, "--scale goes with the window, not with numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(quillmark::numbersCommandLineRefusal(
                      console::parseCommandLine(c.args, quillmark::programInfo())),
                  c.refusal);
    }
}

}  // namespace
