// SPDX-License-Identifier: MIT
#include "hosts/files/input_lines.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Checks a reader that splits input from a descriptor into lines, keeps a limited start of each
// and notes whether the line was cut and whether it held digits only. The helper linesOf plays a
// slow writer: it asks for the next line until the reader has neither a line nor the end to
// report, then supplies one piece and lets it read. Line is a copy of what the reader reports,
// with its own text, so the results can be compared after the reader has gone on.
struct Line {
    std::string text;
    bool cut;
    bool digitsOnly;
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this function by its name and parameter types, and uses it to print readable
// lines when a comparison fails.
void PrintTo(const Line& line, std::ostream* out) {
    *out << "'" << line.text << "' cut " << line.cut << " digits " << line.digitsOnly;
}

// The lines read from a pipe that gets the pieces one after the other, each piece (each smaller
// than the pipe holds) only after everything before it has been taken, as input that arrives
// slowly.
std::vector<Line> linesOf(const std::vector<std::string>& pieces, std::size_t kept) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    hosts::InputLines input(fds[0], kept);
    std::vector<Line> lines;
    std::size_t next = 0;
    for (;;) {
        const hosts::InputLines::Next got = input.next();
        if (got == hosts::InputLines::Next::end) {
            break;
        }
        if (got == hosts::InputLines::Next::line) {
            const hosts::LineStart& line = input.line();
            lines.push_back({std::string(line.text), line.cut, line.digitsOnly});
            continue;
        }
        // Data is written, or the write end closed, before the read below, so that read always has
        // something to return and cannot block the test. Closing after the last piece is what lets
        // the reader see the end.
        if (next < pieces.size()) {
            EXPECT_EQ(::write(fds[1], pieces[next].data(), pieces[next].size()),
                      static_cast<ssize_t>(pieces[next].size()));
            ++next;
        } else if (fds[1] >= 0) {
            ::close(fds[1]);
            fds[1] = -1;
        }
        EXPECT_EQ(input.read(), hosts::InputLines::Read::done);
    }
    ::close(fds[0]);
    return lines;
}

TEST(InputLines, GivesEachLineWhenItIsWholeAcrossReads) {
    // "19" and "94" come in separate reads and must join to 1994. The final 7 has no line end and
    // is still given once the input ends.
    EXPECT_EQ(
        linesOf({"19", "94\n48", "000\n\n7"}, 16),
        (std::vector<Line>{
            {"1994", false, true}, {"48000", false, true}, {"", false, true}, {"7", false, true}}));
}

TEST(InputLines, DropsACarriageReturnAtTheEndOfALineOnly) {
    // The first carriage return comes at the end of one read and its newline in the next, so the
    // reader cannot decide about it until more arrives. In "\r\r\n" just one is dropped, and the
    // one that stays makes the line not digits only.
    EXPECT_EQ(
        linesOf({"1994\r", "\n12\r34\r\n\r\r\n"}, 16),
        (std::vector<Line>{{"1994", false, true}, {"12\r34", false, false}, {"\r", false, false}}));
}

TEST(InputLines, KeepsOnlyTheStartOfALongLineAndWhatItHeld) {
    // Eight characters are kept, but the digit check covers the whole line: an x after 50,000
    // digits still clears it. A dropped carriage return does not, and a line of exactly eight
    // characters is not cut.
    const std::string longDigits(50'000, '7');
    EXPECT_EQ(linesOf({longDigits.substr(0, 30'000), longDigits.substr(30'000) + "\r\n",
                       longDigits + "x\n", "12345678\n"},
                      8),
              (std::vector<Line>{
                  {"77777777", true, true}, {"77777777", true, false}, {"12345678", false, true}}));
}

}  // namespace
