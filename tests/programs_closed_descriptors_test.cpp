// SPDX-License-Identifier: MIT
// The real programs started with standard input, output or error closed: each is opened on
// /dev/null before anything else is, so a text mode whose output is closed fails at once with
// one line on standard error, and one whose input is closed reads an empty input.

#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "testkit/built_program.hpp"

namespace {

// Runs a built program with one of its three standard descriptors closed and compares how it ends
// with what the case expects. The fixture picks the program from the case, the test starts it
// through runWithClosedDescriptor, and the exit code and the two outputs are then checked. A
// stream that was closed yields no text to compare, so the case leaves it empty.
struct ClosedCase {
    std::string name;
    std::string program;
    int closedFd = STDOUT_FILENO;
    std::vector<std::string> args;
    int exitCode = 0;
    std::string out;  // what standard output holds, where it is open
    std::string err;  // the whole of standard error, where it is open
};

// GoogleTest finds this by the argument's type and prints the name in its messages, in place of
// the bytes of the struct.
void PrintTo(const ClosedCase& closedCase, std::ostream* out) {
    *out << closedCase.name;
}

class ClosedDescriptor : public testkit::BuiltProgramTest,
                         public testing::WithParamInterface<ClosedCase> {
  protected:
    // GetParam is static and GoogleTest sets the parameter before it builds the fixture, so it can
    // be used here although the base that offers it is constructed later.
    ClosedDescriptor() : BuiltProgramTest(GetParam().program) {}
};

TEST_P(ClosedDescriptor, IsOpenedOnDevNullSoTheModeEndsAsItShould) {
    const ClosedCase& closed = GetParam();
    const testkit::ProgramResult result = runWithClosedDescriptor(closed.closedFd, closed.args);
    // Checked first, because the exit code means nothing for a program that had to be given up on.
    ASSERT_TRUE(result.ended) << "it waited with its descriptor " << closed.closedFd << " closed";
    EXPECT_EQ(result.exitCode, closed.exitCode) << result.err;
    EXPECT_EQ(result.err, closed.err);
    if (closed.closedFd != STDOUT_FILENO) {
        // Only the beginning is compared, so a case can give the fixed words, such as "Full Moon -
        // ", and leave out the rest. substr takes what there is when the output is shorter, and
        // the comparison then fails.
        EXPECT_EQ(result.out.substr(0, closed.out.size()), closed.out);
    }
}

// The system's text for EBADF, which a write gets on a descriptor not open for writing. On a
// /dev/null open for writing the write would succeed and the loss would go unseen. Each case puts
// its program's name in front.
const std::string deviceFault = ": Device fault: Bad file descriptor\n";

// The cases without output end with 1 and the fault line, whichever mode or program is meant to
// write. Without standard error the full moons still come out with exit code 0, and "-" makes
// quillmark read the closed input, which counts as empty and is no error. The names become part of
// the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Programs, ClosedDescriptor,
    testing::Values(ClosedCase{"FullMoonsWithoutOutput",
                               "tidewell",
                               STDOUT_FILENO,
                               {"--full-moons", "3", "--date", "2026-01-01"},
                               1,
                               "",
                               "tidewell" + deviceFault},
                    ClosedCase{"FullMoonsAsACalendarWithoutOutput",
                               "tidewell",
                               STDOUT_FILENO,
                               {"--full-moons", "3", "--format", "ics"},
                               1,
                               "",
                               "tidewell" + deviceFault},
                    ClosedCase{"FactsWithoutOutput",
                               "tidewell",
                               STDOUT_FILENO,
                               {"--facts", "--date", "1992-12-09"},
                               1,
                               "",
                               "tidewell" + deviceFault},
                    ClosedCase{"MoonTimesWithoutOutput",
                               "tidewell",
                               STDOUT_FILENO,
                               {"--true-moon", "--moon-times", "2", "--place", "51.5,0"},
                               1,
                               "",
                               "tidewell" + deviceFault},
                    ClosedCase{"NumeralsWithoutOutput",
                               "quillmark",
                               STDOUT_FILENO,
                               {"1994"},
                               1,
                               "",
                               "quillmark" + deviceFault},
                    ClosedCase{"FullMoonsWithoutErrors",
                               "tidewell",
                               STDERR_FILENO,
                               {"--full-moons", "1", "--date", "2026-01-01"},
                               0,
                               "Full Moon - ",
                               ""},
                    ClosedCase{
                        "NumeralsWithoutInput", "quillmark", STDIN_FILENO, {"-"}, 0, "", ""}),
    [](const testing::TestParamInfo<ClosedCase>& info) { return info.param.name; });

}  // namespace
