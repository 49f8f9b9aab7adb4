// SPDX-License-Identifier: MIT
#include "tidewell/shell/command_line.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "hosts/common/host_options.hpp"
#include "hosts/headless/first_key_picture.hpp"
#include "testkit/golden.hpp"
#include "testkit/test_names.hpp"
#include "tidewell/moon/true_moon_model.hpp"
#include "tidewell/screens/chart_picture.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell/screens/tidewell.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_harness.hpp"

namespace {

using hosts::CommandLine;
using tidewell::ClockTime;
using tidewell::Request;
using tidewell::TypedDate;
using Mode = Request::Mode;

// Checks how a run is asked for: one date's text, then whole argument lists, are parsed and
// compared with the typed answers, the request or the exact error text they should give. Most
// tests are tables looped over or fed to a parameterised suite, and whole argument lists go
// through parse(). The last tests take a parsed date further, into a program run or a chart
// picture, and compare the page with the one that typing the date leads to. Those runs need their
// preset date or keys in place before run() is called.
struct DateCase {
    std::string_view text;
    std::variant<TypedDate, std::string> expected;
};

TEST(DateOption, TakesTheDatesThePromptsTakeAsTheAnswersTypedThere) {
    // The minus sign belongs to the year, so "-44-03-15" splits into -44, 3 and 15. Leading zeros
    // go: "0800-1-1" becomes 800, 1, 1. A one-digit month passes, but the three digits of
    // "2026-002-03" do not. Years 0 and -44 count as leap years, hence 29 February in year 0 is a
    // date, while 30 February -44 is answered with 29 days.
    const DateCase cases[] = {
        {"2026-02-03", TypedDate{"2026", "2", "3"}},
        {"1992-12-09", TypedDate{"1992", "12", "9"}},
        {"-44-03-15", TypedDate{"-44", "3", "15"}},
        {"0800-1-1", TypedDate{"800", "1", "1"}},
        {"0-02-29", TypedDate{"0", "2", "29"}},
        {"2000-02-29", TypedDate{"2000", "2", "29"}},
        {"9999-12-31", TypedDate{"9999", "12", "31"}},
        {"-32768-01-01", TypedDate{"-32768", "1", "1"}},
        {"2026-02-30", "February 2026 has 28 days"},
        {"1900-02-29", "February 1900 has 28 days"},
        {"2026-04-31", "April 2026 has 30 days"},
        {"-44-02-30", "February -44 has 29 days"},
        {"2026-01-00", "there is no day 0"},
        {"2026-13-01", "there is no month 13"},
        {"2026-00-10", "there is no month 0"},
        {"10000-01-01", "the year must be from -32768 to 9999"},
        {"-32769-01-01", "the year must be from -32768 to 9999"},
        {"2026/02/03", "a date is YYYY-MM-DD, such as 2026-02-03 or -44-03-15"},
        {"2026-02", "a date is YYYY-MM-DD, such as 2026-02-03 or -44-03-15"},
        {"2026-02-03-04", "a date is YYYY-MM-DD, such as 2026-02-03 or -44-03-15"},
        {"2026-002-03", "a date is YYYY-MM-DD, such as 2026-02-03 or -44-03-15"},
        {"+2026-02-03", "a date is YYYY-MM-DD, such as 2026-02-03 or -44-03-15"},
        {"--2026-02-03", "a date is YYYY-MM-DD, such as 2026-02-03 or -44-03-15"},
        {"", "a date is YYYY-MM-DD, such as 2026-02-03 or -44-03-15"},
        {"today", "a date is YYYY-MM-DD, such as 2026-02-03 or -44-03-15"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        // Comparing whole variants checks the kind of result as well as its value, so an error
        // where a date is due fails here and so does the reverse.
        EXPECT_EQ(tidewell::dateFromOption(c.text), c.expected);
    }
}

// Taking the vector by value lets a test pass a braced list. The vector dies when the call
// returns, but its words are views of string literals, which last for the whole program.
tidewell::TidewellCommandLine parse(std::vector<std::string_view> args) {
    return tidewell::parseTidewellCommandLine(args);
}

TEST(TidewellCommandLine, EachModeWithItsOptions) {
    const tidewell::TidewellCommandLine window = parse({"--date", "1992-12-09", "--scale", "3"});
    // ASSERT ends the test on a refusal, since the request fields checked below are only of
    // interest for a run.
    ASSERT_EQ(window.commandLine.action, CommandLine::Action::run);
    EXPECT_EQ(window.request.mode, Mode::window);
    EXPECT_EQ(window.request.date, (TypedDate{"1992", "12", "9"}));
    EXPECT_EQ(window.commandLine.options.windowScale, 3);

    // An empty command line is a valid run: the window, with no date, so that the prompts ask for
    // one.
    EXPECT_EQ(parse({}).request.mode, Mode::window);
    EXPECT_EQ(parse({}).request.date, std::nullopt);

    // The options stand in another order here than in the window case, and the date's value begins
    // with a minus sign yet is read as a value, not as another option.
    const tidewell::TidewellCommandLine picture =
        parse({"--png", "chart.png", "--time", "23:59:07", "--date", "-44-03-15", "--scale", "1"});
    ASSERT_EQ(picture.commandLine.action, CommandLine::Action::run);
    EXPECT_EQ(picture.request.mode, Mode::picture);
    EXPECT_EQ(picture.request.picturePath, "chart.png");
    EXPECT_EQ(picture.request.time, (ClockTime{23, 59, 7}));
    EXPECT_EQ(picture.request.date, (TypedDate{"-44", "3", "15"}));
    EXPECT_EQ(picture.commandLine.options.windowScale, 1);

    const tidewell::TidewellCommandLine fullMoons =
        parse({"--full-moons", "1000000", "--printer", "moons.txt"});
    ASSERT_EQ(fullMoons.commandLine.action, CommandLine::Action::run);
    EXPECT_EQ(fullMoons.request.mode, Mode::fullMoons);
    // One million is the largest count taken; the refusal table below has 1000001, one more.
    EXPECT_EQ(fullMoons.request.fullMoonCount, 1'000'000);
    EXPECT_EQ(fullMoons.request.date, std::nullopt);
    EXPECT_EQ(fullMoons.commandLine.options.printerPath, "moons.txt");

    // The count is valid by itself, so this shows that --help wins over a run already asked for by
    // earlier words.
    EXPECT_EQ(parse({"--full-moons", "12", "--help"}).commandLine.action,
              CommandLine::Action::showHelp);
}

TEST(TidewellCommandLine, TrueMoonGoesWithEveryModeAndItsYears) {
    EXPECT_EQ(parse({}).request.moon, tidewell::MoonChoice::meanMonth);
    // The flag comes first, last and between other options, so its place must not matter. The
    // dates 3000-12-31 and -1999-01-01 are the last and the first day that the true Moon takes;
    // the refusals below have 3001-01-01 and -2000-12-31, the days just outside.
    const std::vector<std::vector<std::string_view>> commandLines = {
        {"--true-moon"},
        {"--date", "3000-12-31", "--true-moon"},
        {"--true-moon", "--date", "-1999-01-01", "--png", "x.png"},
        {"--full-moons", "3", "--true-moon", "--printer", "moons.txt"},
    };
    for (const std::vector<std::string_view>& args : commandLines) {
        const tidewell::TidewellCommandLine parsed = parse(args);
        SCOPED_TRACE(testkit::wordsName(args));
        ASSERT_EQ(parsed.commandLine.action, CommandLine::Action::run);
        EXPECT_EQ(parsed.request.moon, tidewell::MoonChoice::trueMoon);
        // The addresses are compared, not the values: the model must be the one held inside this
        // request. A reference from moonModelOf is therefore good only while the request lives,
        // which is why the result is kept in a local.
        EXPECT_EQ(&tidewell::moonModelOf(parsed.request), &parsed.request.trueMoonInZone);
        EXPECT_TRUE(
            tidewell::windowTitleOf(parsed.request).starts_with("Tidewell - the true Moon - "))
            << tidewell::windowTitleOf(parsed.request);
        // The next line reads through this result, so the test must stop here if there is none.
        ASSERT_TRUE(tidewell::pictureTextOf(parsed.request));
        EXPECT_EQ(tidewell::pictureTextOf(parsed.request)->text, "true Moon");
    }
    // The mean month keeps the program's own title and pictures without a text chunk.
    EXPECT_EQ(&tidewell::moonModelOf(parse({}).request), &tidewell::meanMoon());
    // An empty title here means that the request asks for no title of its own.
    EXPECT_EQ(tidewell::windowTitleOf(parse({}).request), "");
    EXPECT_FALSE(tidewell::pictureTextOf(parse({}).request));
}

// One command line to refuse, with the complete message expected for it.
struct RefusalCase {
    std::vector<std::string_view> args;
    std::string error;
};

class RefusedTidewellCommandLine : public testing::TestWithParam<RefusalCase> {};

// The message is compared whole, so a change to its wording, to the quoted value or to the limits
// it names has to be made in the table as well.
TEST_P(RefusedTidewellCommandLine, SaysWhy) {
    const tidewell::TidewellCommandLine parsed = parse(GetParam().args);
    EXPECT_EQ(parsed.commandLine.action, CommandLine::Action::refuse);
    EXPECT_EQ(parsed.commandLine.error, GetParam().error);
}

// A bad value is quoted in the message, while a missing one gets a message saying what is needed.
// An empty file name is treated as a missing one. Limits are tried just outside: counts 0 and
// 1000001, and time 24:00:00. The time 9:00:00 is refused for its one-digit hour.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTidewellCommandLine,
    testing::Values(
        RefusalCase{{"--date", "2026-02-30"}, "--date '2026-02-30': February 2026 has 28 days"},
        RefusalCase{{"--date"}, "--date needs a date, as YYYY-MM-DD"},
        RefusalCase{{"--png", "chart.png"}, "--png needs --date, the date of the chart to write"},
        RefusalCase{{"--png"}, "--png needs a file name"},
        RefusalCase{{"--date", "2026-01-01", "--png", ""}, "--png needs a file name"},
        RefusalCase{{"--full-moons", "3", "--png", "x.png", "--date", "2026-01-01"},
                    "--full-moons and --png do not go together"},
        RefusalCase{{"--full-moons", "0"},
                    "--full-moons '0': the count is a whole number from 1 to 1000000"},
        RefusalCase{{"--full-moons", "abc"},
                    "--full-moons 'abc': the count is a whole number from 1 to 1000000"},
        RefusalCase{{"--full-moons", "-3"},
                    "--full-moons '-3': the count is a whole number from 1 to 1000000"},
        RefusalCase{{"--full-moons", "1000001"},
                    "--full-moons '1000001': the count is a whole number from 1 to 1000000"},
        RefusalCase{{"--full-moons", "12.5"},
                    "--full-moons '12.5': the count is a whole number from 1 to 1000000"},
        RefusalCase{{"--full-moons"}, "--full-moons needs a whole number from 1 to 1000000"},
        RefusalCase{{"--time", "12:00:00"}, "--time goes with --png only"},
        RefusalCase{{"--date", "2026-01-01", "--png", "x.png", "--time", "24:00:00"},
                    "--time '24:00:00': the time must be HH:MM:SS, from 00:00:00 to 23:59:59"},
        RefusalCase{{"--date", "2026-01-01", "--png", "x.png", "--time", "9:00:00"},
                    "--time '9:00:00': the time must be HH:MM:SS, from 00:00:00 to 23:59:59"},
        RefusalCase{{"--date", "2026-01-01", "--png", "x.png", "--printer", "list.txt"},
                    "--printer does not go with --png"},
        RefusalCase{{"--date", "2026-01-01", "--png", "x.png", "--fullscreen"},
                    "--fullscreen does not go with --png"},
        RefusalCase{{"--full-moons", "3", "--scale", "2"}, "--scale does not go with --full-moons"},
        RefusalCase{{"--full-moons", "3", "--fullscreen"},
                    "--fullscreen does not go with --full-moons"},
        RefusalCase{{"--full-moons", "3", "--time", "12:00:00"},
                    "--time does not go with --full-moons"},
        RefusalCase{{"--true-moon", "--date", "3001-01-01"},
                    "--date '3001-01-01': the true Moon covers the years from -1999 to 3000"},
        RefusalCase{{"--date", "-2000-12-31", "--true-moon", "--full-moons", "2"},
                    "--date '-2000-12-31': the true Moon covers the years from -1999 to 3000"},
        RefusalCase{{"1992-12-09"}, "unknown option '1992-12-09' (--help lists the options)"}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
        // GoogleTest needs a different name for each case of a suite, and these come from the
        // arguments, so no two cases may have the same ones.
        return testkit::wordsName(info.param.args);
    });

// Which runs take each option that does not choose the mode: W the window, P --png, L
// --full-moons, F --facts, M --moon-times, with the mean month and with the true Moon.  An option
// is taken in exactly those runs and refused in every other.
TEST(TidewellCommandLine, EachOptionIsTakenInItsRunsAndRefusedInTheOthers) {
    // The shortest arguments that choose each mode. --png brings a date along because it is
    // refused without one, which would hide the answer about the option under test.
    const std::pair<char, std::vector<std::string_view>> modes[] = {
        {'W', {}},
        {'P', {"--png", "x.png", "--date", "2026-03-03"}},
        {'L', {"--full-moons", "3"}},
        {'F', {"--facts"}},
        {'M', {"--moon-times", "2"}},
    };
    // Each string is a set of mode letters. For --time, "P" and "PF" mean that the mean month
    // takes it with --png alone, and the true Moon with --facts too. An empty string means refused
    // in every mode tried.
    const struct {
        std::vector<std::string_view> option;
        std::string_view withMeanMonth;
        std::string_view withTrueMoon;
    } cases[] = {
        {{"--time", "12:00:00"}, "P", "PF"},
        {{"--format", "text"}, "LF", "LFM"},
        {{"--place", "0,0"}, "", "WPFM"},
        {{"--view", "north"}, "", "WPF"},
        {{"--sky"}, "", "P"},
        {{"--month"}, "", "P"},
        {{"--printer", "p.txt"}, "WL", "WL"},
        {{"--fullscreen"}, "W", "W"},
        {{"--scale", "2"}, "WP", "WP"},
        {{"--pixels", "crisp"}, "W", "W"},
    };
    // Ten options, with four modes for the mean month and five for the true Moon, make 90 command
    // lines.
    for (const auto& c : cases) {
        for (const bool trueMoon : {false, true}) {
            const std::string_view taken = trueMoon ? c.withTrueMoon : c.withMeanMonth;
            for (const auto& [mode, modeArgs] : modes) {
                // A copy, since the words added below must not stay in the table for the next
                // option.
                std::vector<std::string_view> args = modeArgs;
                if (trueMoon) {
                    args.push_back("--true-moon");
                } else if (mode == 'M') {
                    continue;  // the moon times are the true Moon's only
                }
                args.insert(args.end(), c.option.begin(), c.option.end());
                const tidewell::TidewellCommandLine parsed = parse(args);
                SCOPED_TRACE(testkit::wordsName(args));
                const bool isTaken = taken.find(mode) != std::string_view::npos;
                EXPECT_EQ(parsed.commandLine.action,
                          isTaken ? CommandLine::Action::run : CommandLine::Action::refuse)
                    << parsed.commandLine.error;
                if (!isTaken) {
                    // The message has to begin with the option's own name, which shows that this
                    // option was refused and not some other part of the line. The added space
                    // keeps a longer option name with the same beginning from passing.
                    EXPECT_TRUE(
                        parsed.commandLine.error.starts_with(std::string(c.option[0]) + " "))
                        << parsed.commandLine.error;
                }
            }
        }
    }
}

TEST(TidewellCommandLine, PictureClockIsNowAtTheTimeGiven) {
    // The fields run year, month, day, hour, minute, second, hundredths: 22 December 2026,
    // 8:30:15.75.
    const console::LocalTime now{2026, 12, 22, 8, 30, 15, 75};
    Request request;
    EXPECT_EQ(tidewell::pictureClock(request, now).second, 15);
    EXPECT_EQ(tidewell::pictureClock(request, now).hundredths, 75);
    // Without a time, the clock given comes back down to its hundredths. With one, the time of day
    // is replaced and the date stays that of the clock.
    request.time = ClockTime{12, 0, 0};
    const console::LocalTime fixed = tidewell::pictureClock(request, now);
    EXPECT_EQ(console::timeString(fixed), "12:00:00");
    EXPECT_EQ(console::dateString(fixed), "12-22-2026");
}

// The date of the command line leaves the run exactly where typing it at the prompts does.
TEST(PresetDate, OpensOnTheChartAsIfTyped) {
    const tidewell_test::CivilDate date{1992, 12, 9};
    auto typed = std::make_unique<tidewell_test::TidewellRun>();
    typed->host.type(tidewell_test::dateKeys(date));
    typed->run();
    auto preset = std::make_unique<tidewell_test::TidewellRun>();
    // The preset must be in the state before run(), because date entry looks for it while the
    // program runs. The other run gets the same date as keys.
    preset->state.presetDate = TypedDate{"1992", "12", "9"};
    preset->run();
    const tidewell::TidewellState& a = typed->state;
    const tidewell::TidewellState& b = preset->state;
    // Date entry uses the preset up. If it stayed, going back to date entry would take the same
    // date again instead of asking.
    EXPECT_EQ(b.presetDate, std::nullopt);
    EXPECT_EQ(b.date, a.date);
    EXPECT_EQ(b.yearText, a.yearText);
    EXPECT_EQ(b.monthName(), a.monthName());
    EXPECT_EQ(preset->console.visiblePageIndex(), 0);
    EXPECT_EQ(preset->console.page(0), typed->console.page(0));
    EXPECT_EQ(preset->console.palette(), typed->console.palette());
    // Equal pages could both be wrong, so the page is also held against the stored picture, the
    // same one that the ChartPicture test uses.
    testkit::expectMatchesGolden(preset->console.page(0), preset->console.palette(),
                                 "chart_menu_1992_12_09");
}

TEST(PresetDate, IsTakenOnlyByTheFirstDateEntry) {
    auto run = std::make_unique<tidewell_test::TidewellRun>();
    run->state.presetDate = TypedDate{"2026", "2", "3"};
    // A key that is no command goes back to the title page, which asks again.
    run->host.type("x");
    run->run();
    // find counts from 0, so 9 is screen column 10, where the year prompt starts.
    EXPECT_EQ(run->row(23).find("Enter the year"), 9u) << run->row(23);
    // 1895 is the year that date entry sets as it starts. Finding it here instead of 2026 shows
    // that the second entry reset the date and took nothing from the preset.
    EXPECT_EQ(run->state.date.year, 1895);
}

TEST(ChartPicture, IsThePageTheWindowShowsAtTheFirstKeyWait) {
    // No keys are typed here: the picture is made straight from the three answers and a fixed
    // time, and must match the picture that the window run above is held to.
    const std::unique_ptr<hosts::ShownPicture> shown =
        tidewell::chartPicture({"1992", "12", "9"}, tidewell_test::scenarioTime);
    testkit::expectMatchesGolden(shown->page, shown->palette, "chart_menu_1992_12_09");
}

}  // namespace
