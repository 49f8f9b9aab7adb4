// SPDX-License-Identifier: MIT
#include "console/input_item.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "testkit/test_names.hpp"

namespace {

using console::Int16Item;
using Status = console::Int16Item::Status;

// Table-driven checks of how one typed line becomes a string item or a 16-bit number. Each row
// pairs a raw line with its expected outcome, and a parameterised test parses the line and
// compares. A string item is either a text or nullopt. A number has three outcomes, ok, redo and
// overflow, with the value compared for ok alone. The raw line also feeds the test name, so two
// rows of one table must not yield the same name.
struct StringCase {
    std::string line;
    std::optional<std::string> item;  // nullopt: "Redo from start"
};

class StringItem : public testing::TestWithParam<StringCase> {};

TEST_P(StringItem, Parses) {
    EXPECT_EQ(console::parseStringItem(GetParam().line), GetParam().item)
        << "line [" << GetParam().line << "]";
}

// Unquoted text loses the blanks around it, while quotes keep the blanks inside them. A quote in
// mid-word is an ordinary character, and a missing closing quote is accepted. After a closing
// quote only blanks may follow, and a comma outside quotes rejects the line, which is why 1,000
// fails.
INSTANTIATE_TEST_SUITE_P(
    Items, StringItem,
    testing::Values(StringCase{"", ""}, StringCase{"hello", "hello"},
                    StringCase{"   hello", "hello"}, StringCase{"\t hello", "hello"},
                    StringCase{"hello   ", "hello"}, StringCase{"hello world", "hello world"},
                    StringCase{"Q", "Q"}, StringCase{"   ", ""}, StringCase{"\"a, b\"", "a, b"},
                    StringCase{"  \"  padded  \"  ", "  padded  "}, StringCase{"\"\"", ""},
                    StringCase{"\"no closing quote", "no closing quote"},
                    StringCase{"ab\"cd", "ab\"cd"}, StringCase{"\xAB\xAC", "\xAB\xAC"},
                    StringCase{"\"ab\"c", std::nullopt}, StringCase{"\"ab\" ,x", std::nullopt},
                    StringCase{"a,b", std::nullopt}, StringCase{"a,", std::nullopt},
                    StringCase{",", std::nullopt}, StringCase{"1,000", std::nullopt}),
    [](const auto& info) { return testkit::testName(info.param.line); });

// Rows that expect redo or overflow carry 0 as a filler, since their value is not compared.
struct NumberCase {
    std::string line;
    Status status;
    std::int16_t value;
};

class Int16ItemParse : public testing::TestWithParam<NumberCase> {};

TEST_P(Int16ItemParse, Parses) {
    const Int16Item item = console::parseInt16Item(GetParam().line);
    EXPECT_EQ(item.status, GetParam().status) << "line [" << GetParam().line << "]";
    if (GetParam().status == Status::ok) {
        EXPECT_EQ(item.value, GetParam().value) << "line [" << GetParam().line << "]";
    }
}

// Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is judged after
// rounding, so 32767.4 is still 32767, 32767.5 becomes 32768 and overflows, and -32768.5 rounds to
// -32768 and fits. A blank line counts as 0, a tiny 1e-999 as 0, and a huge 1e999 as overflow, not
// redo.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Int16ItemParse,
    testing::Values(
        NumberCase{"", Status::ok, 0}, NumberCase{"   ", Status::ok, 0},
        NumberCase{"12", Status::ok, 12}, NumberCase{"  12  ", Status::ok, 12},
        NumberCase{"\t3", Status::ok, 3}, NumberCase{"-5", Status::ok, -5},
        NumberCase{"+7", Status::ok, 7}, NumberCase{"007", Status::ok, 7},
        NumberCase{"32767", Status::ok, 32767}, NumberCase{"32768", Status::overflow, 0},
        NumberCase{"-32768", Status::ok, -32768}, NumberCase{"-32769", Status::overflow, 0},
        NumberCase{"2.5", Status::ok, 2}, NumberCase{"3.5", Status::ok, 4},
        NumberCase{"-2.5", Status::ok, -2}, NumberCase{"0.5", Status::ok, 0},
        NumberCase{"2.51", Status::ok, 3}, NumberCase{".5", Status::ok, 0},
        NumberCase{"5.", Status::ok, 5}, NumberCase{"32767.4", Status::ok, 32767},
        NumberCase{"32767.5", Status::overflow, 0}, NumberCase{"-32768.5", Status::ok, -32768},
        NumberCase{"1e3", Status::ok, 1000}, NumberCase{"1E4", Status::ok, 10000},
        NumberCase{"25e-1", Status::ok, 2}, NumberCase{"1e-999", Status::ok, 0},
        NumberCase{"1e5", Status::overflow, 0}, NumberCase{"1e999", Status::overflow, 0},
        NumberCase{"-1e999", Status::overflow, 0}, NumberCase{"abc", Status::redo, 0},
        NumberCase{"q", Status::redo, 0}, NumberCase{"12 x", Status::redo, 0},
        NumberCase{"12abc", Status::redo, 0}, NumberCase{"1 2", Status::redo, 0},
        NumberCase{"12,3", Status::redo, 0}, NumberCase{"12,", Status::redo, 0},
        NumberCase{"\"12\"", Status::redo, 0}, NumberCase{"-", Status::redo, 0},
        NumberCase{".", Status::redo, 0}, NumberCase{"1e", Status::redo, 0},
        NumberCase{"e5", Status::redo, 0}, NumberCase{"--1", Status::redo, 0},
        NumberCase{"0x10", Status::redo, 0}, NumberCase{"1.2.3", Status::redo, 0}),
    [](const auto& info) { return testkit::testName(info.param.line); });

}  // namespace
