// SPDX-License-Identifier: MIT
// The real tidewell program from the command line, without a display: the chart as a PNG, the
// full-moon list, the refused command lines and the documents that list the options.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "console/clock.hpp"
#include "console/page.hpp"
#include "hosts/common/window_picture.hpp"
#include "hosts/local_time/local_time.hpp"
#include "testkit/built_program.hpp"
#include "testkit/golden.hpp"
#include "testkit/png_reader.hpp"
#include "testkit/scratch_dir.hpp"
#include "tidewell/shell/command_line.hpp"
#include "tidewell_dates.hpp"
#include "tidewell_printed_by_p.hpp"
#include "tidewell_time_zone.hpp"

namespace {

using testkit::joinedLines;
using testkit::RefusalCase;
using testkit::sourceFile;
using tidewell_test::CivilDate;

// Runs the built tidewell program as a child process and judges it from outside, by exit code,
// standard output, standard error and the files it leaves. The base class gets the program's name,
// and the tests take from it run, expectRefused and the scratch folder dir, in which the relative
// file names on the command lines land. Exit code 0 stands for success, 1 for a window that cannot
// open and 2 for a refused command line. Expected results come from golden images, from
// tidewell_test::linesPrintedByP or from literal text.
class TidewellBinary : public testkit::BuiltProgramTest {
  protected:
    TidewellBinary() : BuiltProgramTest("tidewell") {}
};

// The parameter is the picture's scale.
class TidewellPng : public TidewellBinary, public testing::WithParamInterface<int> {};

TEST_P(TidewellPng, IsTheGoldenChartPageScaledAsTheWindowScalesIt) {
    const int scale = GetParam();
    // The time is given so that the page, which is compared with a stored picture, does not depend
    // on when the test runs.
    std::vector<std::string> args{"--date",    "1992-12-09", "--png",
                                  "chart.png", "--time",     "12:00:00"};
    // Scale 2 is left off the command line, so that case checks the default: the picture must come
    // out 1280 by 960 without --scale.
    if (scale != 2) {
        args.insert(args.end(), {"--scale", std::to_string(scale)});
    }
    const testkit::ProgramResult result = run(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    // The whole listing is compared, so a temporary file left beside the picture would fail too.
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"chart.png"});

    // The golden image holds the unscaled page, one colour index for each pixel; the written file
    // holds the scaled one. They cannot be compared directly, so the golden page is scaled here
    // first.
    const std::optional<testkit::IndexedImage> golden =
        testkit::readIndexedPng(testkit::goldenImagePath("chart_menu_1992_12_09"));
    const std::optional<testkit::IndexedImage> written = testkit::readIndexedPng(dir / "chart.png");
    ASSERT_TRUE(golden);
    ASSERT_TRUE(written);
    console::Page page;
    // The sizes must agree before the copy, which would otherwise write past the end of the page's
    // pixels or leave some of them unset.
    ASSERT_EQ(golden->indices.size(), page.pixels.size());
    std::copy(golden->indices.begin(), golden->indices.end(), page.pixels.begin());
    // The expected pixels come from hosts::framePicture, not from a second set of golden images
    // for each scale. The picture is 640 by 480 times the scale, so at scale 3 it is 1920 by 1440.
    const hosts::FramePicture expected = hosts::framePicture(page, scale);
    EXPECT_EQ(written->widthPx, 640 * scale);
    EXPECT_EQ(written->heightPx, 480 * scale);
    // Compared as a bool, because EXPECT_EQ would try to print both pixel lists on a failure,
    // 307200 values each at scale 1 alone.
    EXPECT_TRUE(written->indices == expected.attributes) << "the pixels differ";
    EXPECT_EQ(written->colours, golden->colours);
    // A chart made without --true-moon carries no text entry in its PNG; TrueMoonPngNamesItsModel
    // checks the entry that --true-moon adds.
    EXPECT_TRUE(written->texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Scales, TidewellPng, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, which gives scale1, scale2 and scale3.
                             return "scale" + std::to_string(info.param);
                         });

TEST_F(TidewellBinary, PngReplacesAnEarlierFileWhole) {
    // The earlier content is no PNG, so the picture can be read back only if the old bytes are
    // gone and not merely added to.
    std::ofstream(dir / "chart.png") << "an earlier picture";
    const testkit::ProgramResult result = run({"--png", "chart.png", "--date", "2026-02-03"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"chart.png"});
    const std::optional<testkit::IndexedImage> written = testkit::readIndexedPng(dir / "chart.png");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->widthPx, 1280);
}

TEST_F(TidewellBinary, TrueMoonPngNamesItsModel) {
    // The zone object has to be in scope while the program runs, so it is made before the call.
    const tidewell_test::ZoneForTest zone("Europe/Berlin");
    const testkit::ProgramResult result =
        run({"--true-moon", "--date", "2026-12-24", "--png", "chart.png", "--time", "12:00:00"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::optional<testkit::IndexedImage> written = testkit::readIndexedPng(dir / "chart.png");
    ASSERT_TRUE(written);
    // The whole list is compared: one entry, keyed "Moon model", and nothing else.
    EXPECT_EQ(written->texts,
              (std::vector<std::pair<std::string, std::string>>{{"Moon model", "true Moon"}}));
}

TEST_F(TidewellBinary, TrueMoonListGivesTheLocalTimeOfEachFullMoon) {
    // The full moon of 13 July 2022 is at 18:37:31 UT.
    struct Case {
        const char* zone = "";
        std::string line;
    };
    // Both lines follow from 18:37:31 UT, shown to the nearest minute. Kolkata is 5:30 ahead,
    // which gives 00:07:31 on the next day, so 14 July at 00:08. Los Angeles is 7 hours behind in
    // summer, which gives 11:37:31, so 13 July at 11:38.
    const Case cases[] = {
        {"Asia/Kolkata", "Full Moon -  14  July  2022  at 00:08 IST\n"},
        {"America/Los_Angeles", "Full Moon -  13  July  2022  at 11:38 PDT\n"},
    };
    for (const Case& c : cases) {
        // Made anew in each pass, so that each run of the program has the zone of its own case.
        const tidewell_test::ZoneForTest zone(c.zone);
        const testkit::ProgramResult result =
            run({"--full-moons", "1", "--true-moon", "--date", "2022-07-01"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, c.line) << c.zone;
    }
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct ListCase {
    std::string name;
    CivilDate date;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

// Each parameter pairs a start date with a count of full moons.
class TidewellFullMoons : public TidewellBinary,
                          public testing::WithParamInterface<std::tuple<ListCase, int>> {};

// The list on standard output must equal, line for line, what linesPrintedByP gives for the same
// date and count, and no file may appear.
TEST_P(TidewellFullMoons, PrintsTheLinesOfP) {
    const auto& [c, count] = GetParam();
    const CivilDate& date = c.date;
    // Month and day are written without leading zeros, so 31 January 2026 is passed as 2026-1-31.
    // These cases therefore also need the program to accept the short form.
    const std::string dateText = std::to_string(date.year) + "-" + std::to_string(date.month) +
                                 "-" + std::to_string(date.day);
    const testkit::ProgramResult result =
        run({"--full-moons", std::to_string(count), "--date", dateText});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, joinedLines(tidewell_test::linesPrintedByP(date, count)));
    EXPECT_TRUE(dir.fileNames().empty());
}

// Three dates with three counts make nine tests. The count of 200 carries the list on for about 16
// years, over many ends of months and years.
INSTANTIATE_TEST_SUITE_P(
    DatesAndCounts, TidewellFullMoons,
    testing::Combine(testing::Values(ListCase{"AcrossTheYearEnd", {2026, 12, 28}},
                                     ListCase{"From31January", {2026, 1, 31}},
                                     ListCase{"NoDaysToTheFullMoon",
                                              tidewell_test::noDaysToFullMoon}),
                     testing::Values(1, 3, 200)),
    [](const testing::TestParamInfo<std::tuple<ListCase, int>>& info) {
        // Joins both parts of the parameter, as in AcrossTheYearEnd_200, because the name of the
        // date alone would occur three times and test names must be unique.
        return std::get<0>(info.param).name + "_" + std::to_string(std::get<1>(info.param));
    });

TEST_F(TidewellBinary, FullMoonsFromTodayAppendToThePrinterFile) {
    std::ofstream(dir / "moons.txt") << "an earlier line\n";
    const console::LocalTime now = console::systemLocalTime(hosts::userZone());
    const testkit::ProgramResult result = run({"--full-moons", "12", "--printer", "moons.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(
        testkit::fileText(dir / "moons.txt"),
        "an earlier line\n" + joinedLines(tidewell_test::linesPrintedByP(std::nullopt, 12, now)));
}

// --printer - is standard output, as --png - is, and no file named "-" is made.
TEST_F(TidewellBinary, ThePrinterDashIsStandardOutput) {
    const testkit::ProgramResult printed = run({"--full-moons", "3", "--printer", "-"});
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(printed.out, run({"--full-moons", "3"}).out);
    EXPECT_NE(printed.out, "");
    EXPECT_TRUE(dir.fileNames().empty());
}

TEST_F(TidewellBinary, AGoodDateGoesOnToTheWindow) {
    const testkit::ProgramResult result = run({"--date", "2026-02-28"});
    // Code 1 with the window message shows that the date was accepted and the program got as far
    // as opening its window; a refused date would end with code 2.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("tidewell: cannot open a window"), std::string::npos) << result.err;
}

class RefusedTidewell : public TidewellBinary, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedTidewell, EndsWithCodeTwoAMessageAndNothingWritten) {
    expectRefused(GetParam());
}

// Each case pairs a command line with its message. Several sit just outside a limit: year 10000
// after 9999, years -2000 and 3001 around the true Moon's -1999 to 3000, counts 0 and 1000001
// around 1 to 1000000. Where a case adds --png or --printer, the command line also names a file
// that must not be written.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTidewell,
    testing::Values(
        RefusalCase{{"--date", "2026-02-30"}, "--date '2026-02-30': February 2026 has 28 days"},
        RefusalCase{{"--date", "10000-01-01", "--png", "chart.png"},
                    "--date '10000-01-01': the year must be from -32768 to 9999"},
        RefusalCase{{"--true-moon", "--date", "3001-01-01", "--full-moons", "3"},
                    "--date '3001-01-01': the true Moon covers the years from -1999 to 3000"},
        RefusalCase{{"--date", "-2000-12-31", "--png", "chart.png", "--true-moon"},
                    "--date '-2000-12-31': the true Moon covers the years from -1999 to 3000"},
        RefusalCase{{"--date", "2026-13-01", "--full-moons", "3"},
                    "--date '2026-13-01': there is no month 13"},
        RefusalCase{{"--date", "1 March"},
                    "--date '1 March': a date is YYYY-MM-DD, such as 2026-02-03 or -44-03-15"},
        RefusalCase{{"--png", "chart.png"}, "--png needs --date, the date of the chart to write"},
        RefusalCase{{"--full-moons", "3", "--png", "chart.png", "--date", "2026-01-01"},
                    "--full-moons and --png do not go together"},
        RefusalCase{{"--full-moons", "0"},
                    "--full-moons '0': the count is a whole number from 1 to 1000000"},
        RefusalCase{{"--full-moons", "abc", "--printer", "moons.txt"},
                    "--full-moons 'abc': the count is a whole number from 1 to 1000000"},
        RefusalCase{{"--full-moons", "1000001"},
                    "--full-moons '1000001': the count is a whole number from 1 to 1000000"},
        RefusalCase{{"--time", "12:00:00", "--date", "2026-01-01"}, "--time goes with --png only"},
        RefusalCase{{"--date", "2026-01-01", "--png", "chart.png", "--time", "12:60:00"},
                    "--time '12:60:00': the time must be HH:MM:SS, from 00:00:00 to 23:59:59"},
        RefusalCase{{"--date", "2026-01-01", "--png", "chart.png", "--printer", "moons.txt"},
                    "--printer does not go with --png"},
        RefusalCase{{"--full-moons", "3", "--scale", "2"}, "--scale does not go with --full-moons"},
        RefusalCase{{"--full-moons", "3", "--printer", "missing/moons.txt"},
                    "cannot open the printer file 'missing/moons.txt': No such file or directory"},
        RefusalCase{{"--date", "2026-01-01", "--png", "missing/chart.png"},
                    "cannot write 'missing/chart.png': No such file or directory"},
        RefusalCase{{"--scale", "9"}, "--scale '9': the scale is a whole number from 1 to 8"},
        RefusalCase{{"--colour"}, "unknown option '--colour' (--help lists the options)"},
        RefusalCase{{"--facts", "--format", "ics"},
                    "--facts are written as text or json, not as ics"},
        RefusalCase{{"--facts", "--full-moons", "3"}, "--facts does not go with --full-moons"},
        RefusalCase{{"--facts", "--printer", "facts.txt"}, "--printer does not go with --facts"},
        RefusalCase{{"--facts", "--date", "1992-12-09", "--png", "chart.png"},
                    "--facts and --png do not go together"},
        // A value given twice, a value for a flag, and what comes after "--".
        RefusalCase{{"--date", "2026-01-01", "--full-moons", "3", "--date=2026-01-02"},
                    "--date is given twice"},
        RefusalCase{{"--full-moons", "3", "--format", "ics", "--format", "json"},
                    "--format is given twice"},
        RefusalCase{{"--true-moon=yes", "--full-moons", "3"}, "--true-moon takes no value"},
        RefusalCase{{"--full-moons", "3", "--", "--date"},
                    "unexpected argument '--date' (--help lists the options)"},
        // Values and file names quoted, with what would steer a terminal escaped.
        RefusalCase{
            {"--date", "\x1b]0;x\a"},
            "--date '\\x1b]0;x\\x07': a date is YYYY-MM-DD, such as 2026-02-03 or -44-03-15"},
        RefusalCase{{"--full-moons", "3", "--printer", "missing/\r.txt"},
                    "cannot open the printer file 'missing/\\r.txt': No such file or directory"},
        RefusalCase{{"--date", "2026-01-01", "--png", "missing/\x1b[2J.png"},
                    "cannot write 'missing/\\x1b[2J.png': No such file or directory"}),
    testkit::refusalCaseName);

// A picture is no text for a terminal: --png - with a terminal as standard output, or a
// terminal's device, is refused with a hint to redirect, and the terminal gets nothing.
TEST_F(TidewellBinary, APictureToATerminalIsRefusedWithAHintToRedirect) {
    // The script makes a pseudo-terminal and gives its terminal end to tidewell as standard
    // output, once with "-" and once with the device's own name as the target. The other end is
    // read without blocking, so a terminal that got nothing raises BlockingIOError and counts as 0
    // bytes. For each run it prints the exit code, that count and the message, with the device
    // name, which can differ from run to run, replaced by TTY.
    const std::string script = R"(
import os, pty, subprocess, sys
main, terminal = pty.openpty()
os.set_blocking(main, False)
for target in ('-', os.ttyname(terminal)):
    run = subprocess.run([sys.argv[1], '--date', '1992-12-09', '--png', target],
                         stdout=terminal, stderr=subprocess.PIPE)
    try:
        written = len(os.read(main, 100000))
    except BlockingIOError:
        written = 0
    print(run.returncode, written, run.stderr.decode().replace(os.ttyname(terminal), 'TTY'), end='')
)";
    const std::optional<std::string> python3 = testkit::findOnPath("python3");
    ASSERT_TRUE(python3);
    // With -c, Python puts the first argument after the script in sys.argv[1], so the path of the
    // built program must follow it directly.
    testkit::Process process({{*python3, "-c", script, *testkit::builtProgram("tidewell")},
                              {},
                              {},
                              dir.path().string()});
    ASSERT_TRUE(process.waitForEnd(std::chrono::seconds(60)));
    // Each line begins with "2 0": exit code 2, and no bytes on the terminal.
    EXPECT_EQ(process.standardOutput(),
              "2 0 tidewell: --png '-': standard output is a terminal, which shows no picture; "
              "redirect it: --png - > chart.png\n"
              "2 0 tidewell: --png 'TTY': a terminal shows no picture; name a file, or redirect: "
              "--png - > chart.png\n")
        << process.standardError();
    EXPECT_TRUE(dir.fileNames().empty());
}

// Where neither a Wayland compositor nor an X display answers, the message names both that were
// tried, not only that none was set.
TEST_F(TidewellBinary, AWindowThatCannotOpenNamesTheDisplaysItTried) {
    // The second case sets no DISPLAY, so its message must name the Wayland display alone.
    const struct {
        std::vector<std::string> env;
        std::string message;
    } cases[] = {
        {{"DISPLAY=:899", "WAYLAND_DISPLAY=wayland-99"},
         "cannot reach the Wayland display 'wayland-99' nor the X display ':899'"},
        {{"WAYLAND_DISPLAY=wayland-99"}, "cannot reach the Wayland display 'wayland-99'"},
    };
    for (const auto& [env, message] : cases) {
        std::vector<std::string> settings = env;
        // A folder for the compositor's socket that holds none.  The window system's libraries
        // keep memory that SDL gives them to the end, as in a window.
        settings.insert(settings.end(),
                        {"XDG_RUNTIME_DIR=" + dir.path().string(), "ASAN_OPTIONS=detect_leaks=0"});
        // The third list names the variables that the program must not inherit, so that a display
        // of the machine running the tests is not used. The values set by the case still reach it,
        // as the messages show.
        testkit::Process process({{*testkit::builtProgram("tidewell"), "--date", "1992-12-09"},
                                  settings,
                                  {"DISPLAY", "WAYLAND_DISPLAY"},
                                  dir.path().string()});
        const std::optional<int> status = process.waitForEnd(std::chrono::seconds(30));
        ASSERT_TRUE(status);
        // The status is the raw one from wait, so it is first checked for a normal exit; a program
        // ended by a signal must not pass as code 1.
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1);
        EXPECT_EQ(process.standardError(), "tidewell: cannot open a window: " + message + "\n");
    }
}

// A true-Moon list that would pass the last full moon the model covers is refused before
// anything is written, in every format; one that ends on it is whole.  Nothing stands in for
// the full moons beyond it.
TEST_F(TidewellBinary, ATrueMoonListThatWouldPassTheModelsLastYearIsRefused) {
    // The expected lines name their times in UTC, so the zone is fixed for every run in this test.
    const tidewell_test::ZoneForTest zone("UTC");
    const std::string passes =
        ": the list would pass 3 December 3000 at 16:47 UTC, the last full moon of the true "
        "Moon, which ends with the year 3000";
    for (const std::string format : {"text", "json", "ics"}) {
        SCOPED_TRACE(format);
        // At about twelve full moons a year, a list from 2026 reaches the year 3000 after some
        // twelve thousand lines, far short of a million.
        expectRefused(
            {{"--true-moon", "--full-moons", "1000000", "--date", "2026-01-01", "--format", format},
             "--full-moons 1000000" + passes});
        // The start lies after the last full moon, 3 December 3000, so here even the first line
        // would be beyond the model.
        expectRefused(
            {{"--true-moon", "--full-moons", "3", "--date", "3000-12-20", "--format", format},
             "--full-moons 3" + passes});
    }
    // From 1 October 3000 the third full moon is the last one covered, so this list ends exactly
    // on the edge and must be accepted.
    const testkit::ProgramResult toTheEdge =
        run({"--true-moon", "--full-moons", "3", "--date", "3000-10-01"});
    EXPECT_EQ(toTheEdge.exitCode, 0) << toTheEdge.err;
    EXPECT_EQ(toTheEdge.out,
              "Full Moon -  5  October  3000  at 15:40 UTC  penumbral eclipse\n"
              "Full Moon -  4  November  3000  at 04:44 UTC  penumbral eclipse\n"
              "Full Moon -  3  December  3000  at 16:47 UTC\n");
    // The mean month has no such edge: a million lines, each of its own date.
    const testkit::ProgramResult mean = run({"--full-moons", "1000000", "--date", "2026-01-01"});
    EXPECT_EQ(mean.exitCode, 0) << mean.err;
    std::istringstream lines(mean.out);
    std::string line;
    std::string before;
    int count = 0;
    while (std::getline(lines, line)) {
        // Comparing neighbours is enough to catch a list that stops moving on. The assertion ends
        // the test at the first repeat instead of reporting up to a million of them.
        ASSERT_NE(line, before) << "line " << count;
        before = line;
        ++count;
    }
    EXPECT_EQ(count, 1'000'000);
    // The last line is taken from before, since the getline that ends the loop leaves line empty.
    // It ends in a blank because getline removes only the line break.
    EXPECT_EQ(before, "Full Moon -  16  November  82869 ");
}

// --name=value is --name value, and a flag given twice is the flag once.
TEST_F(TidewellBinary, OptionsTakeTheirValuesAfterAnEqualsSignAndFlagsTwice) {
    const testkit::ProgramResult spaced =
        run({"--true-moon", "--full-moons", "3", "--date", "1990-03-01", "--format", "json"});
    ASSERT_EQ(spaced.exitCode, 0) << spaced.err;
    // The same request as above in another order, with --true-moon twice; neither the order nor
    // the repeat may change the output.
    const testkit::ProgramResult joined =
        run({"--full-moons=3", "--true-moon", "--date=1990-03-01", "--true-moon", "--format=json"});
    EXPECT_EQ(joined.exitCode, 0) << joined.err;
    EXPECT_EQ(joined.out, spaced.out);
    // Two outputs that were equal but held no list would pass the comparison, so a date that must
    // be in the list is looked for as well.
    EXPECT_NE(spaced.out.find("1990-03-11"), std::string::npos) << spaced.out;
}

// --help fits a terminal of 80 columns, and the examples' descriptions stand in one column.
TEST_F(TidewellBinary, TheHelpFitsEightyColumns) {
    const testkit::ProgramResult help = run({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    const testkit::HelpLayout layout = testkit::helpLayout(help.out);
    EXPECT_EQ(layout.tooWide, std::vector<std::string>{});
    // The set holds each column at which a description starts, so a single example out of line
    // would add a second element and fail.
    EXPECT_EQ(layout.descriptionColumns, (std::set<std::size_t>{45}));
}

// Every example of --help runs on a machine in UTC, whose zone has no place, with no place
// saved: a mode ends well, and a window would open where there is a display.
TEST_F(TidewellBinary, TheHelpsExamplesRunInUtcWithoutASavedPlace) {
    const testkit::ProgramResult help = runInZone("UTC", {"--help"});
    ASSERT_EQ(help.exitCode, 0);
    std::istringstream lines(help.out.substr(help.out.find("\nExamples:\n") + 1));
    int examples = 0;
    for (std::string line; std::getline(lines, line) && line != "";) {
        if (!line.starts_with("  tidewell ")) {
            continue;
        }
        // The command ends at its description, two blanks or more away, or at a redirection.
        std::string command = line.substr(11, line.find("  ", 11) - 11);
        command = command.substr(0, command.find(" >"));
        std::istringstream words(command);
        const std::vector<std::string> args{std::istream_iterator<std::string>(words),
                                            std::istream_iterator<std::string>()};
        const testkit::ProgramResult result = runInZone("UTC", args);
        const bool wouldOpenAWindow = result.err.starts_with("tidewell: cannot open a window: ");
        EXPECT_TRUE(result.exitCode == 0 || (result.exitCode == 1 && wouldOpenAWindow))
            << command << ": " << result.exitCode << " " << result.err;
        ++examples;
    }
    EXPECT_GT(examples, 0) << help.out;
}

// --time goes with --png and, for the true Moon, with --facts: its help names both.
TEST_F(TidewellBinary, TheHelpOfTimeNamesEachModeItGoesWith) {
    const testkit::ProgramResult help = run({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    const std::size_t start = help.out.find("\n  --time HH:MM:SS ");
    ASSERT_NE(start, std::string::npos) << help.out;
    const std::string entry = help.out.substr(start, help.out.find("\n  --", start + 1) - start);
    for (const char* named : {"--png", "--true-moon and --facts", "(default: local noon)"}) {
        EXPECT_NE(entry.find(named), std::string::npos) << named << " in" << entry;
    }
    const testkit::ProgramResult facts =
        run({"--true-moon", "--facts", "--date", "2026-03-03", "--time", "20:00:00"});
    EXPECT_EQ(facts.exitCode, 0) << facts.err;
}

// A name as a manual page writes it, each "-" as "\-".
std::string inManualPage(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        // Turns --full-moons into \-\-full\-moons. Both branches are strings because the
        // conditional needs one common type.
        escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return escaped;
}

// The manual page shows in the C locale without a warning, in ASCII alone: no combining
// overline, ellipsis or Greek letter that such a terminal cannot show.
TEST_F(TidewellBinary, TheManualPageShowsInTheCLocaleWithoutWarnings) {
    const testkit::ShownManualPage shown = testkit::manualPageInCLocale("data/tidewell.1");
    EXPECT_EQ(shown.warnings, "");
    EXPECT_NE(shown.text.find("SYNOPSIS"), std::string::npos);
    EXPECT_EQ(shown.beyondAscii, "") << shown.text;
    // The calendar file's example is an example of its own, not the text of the one before it.
    EXPECT_NE(shown.text.find("\n       tidewell --full-moons 13 --format ics > moons.ics\n"),
              std::string::npos)
        << shown.text;
}

TEST_F(TidewellBinary, EveryOptionIsInTheHelpTheManualPageAndTheReadme) {
    const testkit::ProgramResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    const std::string manual = sourceFile("data/tidewell.1");
    const std::string readme = sourceFile("README.md");
    // These five are listed by hand and the others come from programInfo. An option added there
    // fails this test until the help, the manual page and the README all name it.
    std::vector<std::string> options{"--printer", "--fullscreen", "--scale", "--help", "--version"};
    for (const hosts::ProgramOption& option : tidewell::programInfo().options) {
        options.emplace_back(option.name);
    }
    for (const std::string& option : options) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " in --help";
        EXPECT_NE(manual.find(inManualPage(option)), std::string::npos) << option << " in man";
        // Only the opening backtick is asked for, so that an option written together with its
        // value inside the backticks is found too.
        EXPECT_NE(readme.find("`" + option), std::string::npos) << option << " in README";
    }
    // The examples are searched for as whole commands; for the manual page the hyphens of the date
    // are escaped as well, as in 1992\-12\-09.
    for (const std::string example : {"tidewell --full-moons 12", "tidewell --date 1992-12-09"}) {
        EXPECT_NE(help.out.find(example), std::string::npos) << example << " in --help";
        EXPECT_NE(manual.find(inManualPage(example)), std::string::npos) << example << " in man";
        EXPECT_NE(readme.find(example), std::string::npos) << example << " in README";
    }
}

}  // namespace
