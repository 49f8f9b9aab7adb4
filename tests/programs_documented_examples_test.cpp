// SPDX-License-Identifier: MIT
// The examples of output that the README and the manual pages quote, each run through the
// program it quotes, so that a change of what a program prints cannot leave them stale.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "testkit/built_program.hpp"

namespace {

// A text with each line end, and the indent after it, as one blank, as a reader takes a
// paragraph that its layout broke into lines.  Blanks within a line stay as they are.
std::string asOneLine(const std::string& text) {
    std::string line;
    bool afterLineEnd = false;
    for (const char c : text) {
        if (c == '\n' || (afterLineEnd && c == ' ')) {
            afterLineEnd = true;
            continue;
        }
        if (afterLineEnd) {
            line += ' ';
            afterLineEnd = false;
        }
        line += c;
    }
    return line;
}

struct DocumentedExample {
    std::string name;
    std::string program;
    std::string zone;  // TZ for the run; empty: the test's own
    std::vector<std::string> args;
    std::vector<std::string> quotes;  // each in the document and in what the program wrote
};

void PrintTo(const DocumentedExample& example, std::ostream* out) {
    *out << example.name;
}

class ReadmeExample : public testkit::BuiltProgramTest,
                      public testing::WithParamInterface<DocumentedExample> {
  protected:
    ReadmeExample() : BuiltProgramTest(GetParam().program) {}

    // Standard output and standard error, where the refusals are.
    std::string writtenText() {
        const DocumentedExample& example = GetParam();
        const testkit::ProgramResult result =
            example.zone.empty() ? run(example.args) : runInZone(example.zone, example.args);
        EXPECT_TRUE(result.ended);
        return result.out + result.err;
    }
};

TEST_P(ReadmeExample, IsWhatTheProgramPrints) {
    const std::string readme = asOneLine(testkit::sourceFile("README.md"));
    const std::string written = asOneLine(writtenText());
    for (const std::string& quote : GetParam().quotes) {
        EXPECT_NE(readme.find(quote), std::string::npos) << quote << " is not in the README";
        EXPECT_NE(written.find(quote), std::string::npos) << quote << " is not in:\n" << written;
    }
}

const DocumentedExample readmeExamples[] = {
    {"TrueMoonJson",
     "tidewell",
     "Europe/Berlin",
     {"--true-moon", "--full-moons", "1", "--date", "2026-01-01", "--format", "json"},
     {"\"instant\":\"2026-01-03T11:03:00+01:00\"", "\"utc\":\"2026-01-03T10:02:55Z\""}},
    {"TrueMoonIcs",
     "tidewell",
     "Europe/Berlin",
     {"--true-moon", "--full-moons", "1", "--date", "2026-01-01", "--format", "ics"},
     {"DTSTART:20260103T100300Z", "DURATION:PT1S", "TRANSP:TRANSPARENT",
      "Tidewell: full moons of the true Moon"}},
    {"MeanMonthJson",
     "tidewell",
     "",
     {"--full-moons", "1", "--date", "1990-03-01", "--format", "json"},
     {"{\"date\":\"1990-03-11\"}"}},
    {"TrueMoonListLine",
     "tidewell",
     "Europe/Berlin",
     {"--true-moon", "--full-moons", "1", "--date", "2027-01-01"},
     {"Full Moon -  22  January  2027  at 13:17 CET"}},
    {"TrueMoonEdge",
     "tidewell",
     "",
     {"--true-moon", "--full-moons", "3", "--date", "3000-11-01"},
     {"tidewell: --full-moons 3: the list would pass 3 December 3000 at 16:47 UTC, the last full "
      "moon of the true Moon, which ends with the year 3000"}},
    {"SouthernSeason",
     "tidewell",
     "Australia/Sydney",
     {"--true-moon", "--facts", "--date", "2026-03-03"},
     {"Summer began 22 December", "(Days are longer than nights)"}},
    {"RefusedDate",
     "tidewell",
     "",
     {"--date", "2026-02-30"},
     {"tidewell: --date '2026-02-30': February 2026 has 28 days"}},
    {"Unicode", "quillmark", "", {"--unicode", "48000"}, {"48000 = X̅L̅V̅MMM"}},
    {"NumeralRead", "quillmark", "", {"MMXXVI"}, {"MMXXVI = 2026"}},
    {"NumeralRefused", "quillmark", "", {"IC"}, {"'IC': I stands only before V or X"}},
    {"Zero", "quillmark", "", {"0"}, {"'0': no Roman numeral has the value 0"}},
};

std::string exampleName(const testing::TestParamInfo<DocumentedExample>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeExample, testing::ValuesIn(readmeExamples), exampleName);

class QuillmarkManualPage : public testkit::BuiltProgramTest {
  protected:
    QuillmarkManualPage() : BuiltProgramTest("quillmark") {}
};

// The manual page quotes a refusal as the program writes it after its name (\(aq is the
// apostrophe that man shows as it is).
TEST_F(QuillmarkManualPage, QuotesTheRefusalAsTheProgramPrintsIt) {
    const testkit::ProgramResult refused = run({"IC"});
    EXPECT_EQ(refused.err, "quillmark: 'IC': I stands only before V or X\n");
    const std::string page = testkit::sourceFile("data/quillmark.1");
    EXPECT_NE(page.find("\"\\(aqIC\\(aq: I stands only before V or X\""), std::string::npos);
}

}  // namespace
