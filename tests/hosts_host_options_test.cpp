// SPDX-License-Identifier: MIT
#include "hosts/common/host_options.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using hosts::CommandLine;
using hosts::WindowMode;
using Action = CommandLine::Action;

// Checks how a command line is turned into host settings, program options, operands or a refusal
// with its message, and how the usage and version texts are built. Three program descriptions
// drive the cases: a plain one for the texts, one with options of its own, and one that accepts
// operands. The parser looks up arguments in the host's options and in those of the description it
// is given, and its result carries an action that says whether to run, show a text or refuse. The
// other fields are looked at with that action in mind.
constexpr hosts::ProgramInfo info{"Tidewell", "1.0.0", "Shows the Moon.", "N  next day\nQ  quit"};

// No program description is passed here, so the tests that use this helper see the host's own
// options alone.
CommandLine parse(std::vector<std::string_view> args) {
    return hosts::parseCommandLine(args);
}

// The third text completes the message for a missing value, as in "--date needs a date, as
// YYYY-MM-DD", so it must read well after "needs". The fourth is the help text, where a line break
// starts a new line under the same column.
constexpr hosts::ProgramOption ownOptions[] = {
    {"--date", "YYYY-MM-DD", "a date, as YYYY-MM-DD", "open on the chart of that date"},
    {"--quiet", "", "", "print nothing\nat all"},
};
// The line break in the usage ways separates two ways to call the program, and the usage text puts
// the command name before each. The example already contains the command name and is listed as it
// stands.
constexpr hosts::ProgramInfo optionsInfo{"Tidewell",
                                         "1.0.0",
                                         "Shows the Moon.",
                                         "Q  quit",
                                         ownOptions,
                                         "[--date YYYY-MM-DD] [--scale N]\n--quiet",
                                         "tidewell --date 2026-02-03"};
// The final true is what lets this program take operands. With a description that lacks it, the
// same arguments are refused.
constexpr hosts::ProgramInfo operandsInfo{
    "Quillmark", "1.0.0", "Converts numbers.", "Q  quit", {}, {}, {}, true};

TEST(HostOptions, NoOptionsRunWithTheDefaults) {
    const CommandLine commandLine = parse({});
    EXPECT_EQ(commandLine.action, Action::run);
    EXPECT_EQ(commandLine.options.printerPath, std::nullopt);
    EXPECT_EQ(commandLine.options.windowMode, WindowMode::windowed);
    // Scale 2 is also what a later test looks for to show that a "--scale" after "--" had no
    // effect.
    EXPECT_EQ(commandLine.options.windowScale, 2);
    EXPECT_EQ(commandLine.options.pixels, hosts::PixelScaling::sharp);
}

TEST(HostOptions, PixelsAreSharpOrCrisp) {
    EXPECT_EQ(parse({"--pixels", "crisp"}).options.pixels, hosts::PixelScaling::crisp);
    EXPECT_EQ(parse({"--pixels=sharp"}).options.pixels, hosts::PixelScaling::sharp);
    // The value must match exactly: a capital letter or a trailing blank is enough to refuse it.
    for (const std::string_view refused : {"", "Crisp", "smooth", "sharp "}) {
        const CommandLine commandLine = parse({"--pixels", refused});
        EXPECT_EQ(commandLine.action, Action::refuse) << refused;
        // The message repeats the value in quotes, which makes a stray blank such as the one in
        // 'sharp ' visible.
        EXPECT_EQ(commandLine.error,
                  "--pixels '" + std::string(refused) + "': the pixels are sharp or crisp");
    }
}

TEST(HostOptions, OptionsSetTheHost) {
    // An option with a value takes the argument after it, while the flag at the end stands alone,
    // so the five arguments give three settings.
    const CommandLine commandLine =
        parse({"--scale", "3", "--printer", "moons.txt", "--fullscreen"});
    EXPECT_EQ(commandLine.action, Action::run);
    EXPECT_EQ(commandLine.options.printerPath, "moons.txt");
    EXPECT_EQ(commandLine.options.windowMode, WindowMode::fullscreen);
    EXPECT_EQ(commandLine.options.windowScale, 3);
}

TEST(HostOptions, ScaleRange) {
    struct Case {
        std::string_view value;
        std::optional<int> scale;  // none: refused
    };
    // The whole text has to be a number from 1 to 8. "2x" and "2.5" catch a parser that stops
    // after the leading 2, and 99999999999 does not fit a 32-bit int, so it must be refused rather
    // than wrap round or be clamped.
    const Case cases[] = {{"1", 1},
                          {"8", 8},
                          {"0", std::nullopt},
                          {"9", std::nullopt},
                          {"-2", std::nullopt},
                          {"2x", std::nullopt},
                          {"", std::nullopt},
                          {"2.5", std::nullopt},
                          {"99999999999", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value));
        const CommandLine commandLine = parse({"--scale", c.value});
        if (c.scale) {
            EXPECT_EQ(commandLine.action, Action::run);
            EXPECT_EQ(commandLine.options.windowScale, *c.scale);
        } else {
            EXPECT_EQ(commandLine.action, Action::refuse);
            EXPECT_NE(commandLine.error.find("--scale"), std::string::npos);
        }
    }
}

TEST(HostOptions, RefusedCommandLines) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view errorMentions;
    };
    // An option that needs a value is refused when nothing follows it. The last case shows that a
    // good option in front does not stop the check of the later arguments.
    const Case cases[] = {{{"--colour"}, "'--colour'"}, {{"moons.txt"}, "'moons.txt'"},
                          {{"--printer"}, "--printer"}, {{"--printer", ""}, "--printer"},
                          {{"--scale"}, "--scale"},     {{"--fullscreen", "-x"}, "'-x'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.errorMentions));
        const CommandLine commandLine = parse(c.args);
        EXPECT_EQ(commandLine.action, Action::refuse);
        EXPECT_NE(commandLine.error.find(c.errorMentions), std::string::npos) << commandLine.error;
    }
}

TEST(HostOptions, HelpAndVersionWinOverTheRest) {
    EXPECT_EQ(parse({"--help"}).action, Action::showHelp);
    EXPECT_EQ(parse({"-h"}).action, Action::showHelp);
    // The unknown option after "--help" does not turn the request into a refusal, so a user who
    // asks for help gets it even with a mistake further on.
    EXPECT_EQ(parse({"--fullscreen", "--help", "--bogus"}).action, Action::showHelp);
    EXPECT_EQ(parse({"--version"}).action, Action::showVersion);
    EXPECT_EQ(parse({"--scale", "4", "--version"}).action, Action::showVersion);
}

TEST(HostOptions, ProgramOptionsAreTakenWithTheirValuesInOrder) {
    // The value "-44-03-15" starts with a dash but still belongs to "--date", because an option
    // that takes a value takes the next argument without judging its first character. That is how
    // a year before zero can be given.
    const std::vector<std::string_view> args{"--quiet", "--date", "-44-03-15",
                                             "--scale", "3",      "--quiet"};
    const CommandLine commandLine = hosts::parseCommandLine(args, optionsInfo);
    ASSERT_EQ(commandLine.action, Action::run);
    // Program options are kept in the order given, with a repeated flag listed twice. "--scale" is
    // the host's own, so it goes into the host settings and not into this list.
    ASSERT_EQ(commandLine.programOptions.size(), 3u);
    EXPECT_EQ(commandLine.programOptions[0].name, "--quiet");
    EXPECT_EQ(commandLine.programOptions[0].value, "");
    EXPECT_EQ(commandLine.programOptions[1].name, "--date");
    EXPECT_EQ(commandLine.programOptions[1].value, "-44-03-15");
    EXPECT_EQ(commandLine.programOptions[2].name, "--quiet");
    EXPECT_EQ(commandLine.options.windowScale, 3);
    // The lookup covers both kinds: "--scale" is a host option and "--quiet" belongs to the
    // program.
    EXPECT_TRUE(commandLine.gave("--scale"));
    EXPECT_TRUE(commandLine.gave("--quiet"));
    EXPECT_FALSE(commandLine.gave("--printer"));
    EXPECT_TRUE(commandLine.operands.empty());
}

// --name=value is --name value, for the program's options and the host's alike.
TEST(HostOptions, AValueMayFollowTheOptionsNameAfterAnEqualsSign) {
    // The split is at the first equals sign, so "--printer=a=b.txt" names the file "a=b.txt".
    const std::vector<std::string_view> args{"--date=2026-01-01", "--scale=4", "--printer=a=b.txt",
                                             "--quiet"};
    const CommandLine commandLine = hosts::parseCommandLine(args, optionsInfo);
    ASSERT_EQ(commandLine.action, Action::run) << commandLine.error;
    ASSERT_EQ(commandLine.programOptions.size(), 2u);
    EXPECT_EQ(commandLine.programOptions[0].name, "--date");
    EXPECT_EQ(commandLine.programOptions[0].value, "2026-01-01");
    EXPECT_EQ(commandLine.options.windowScale, 4);
    EXPECT_EQ(commandLine.options.printerPath, "a=b.txt");
    EXPECT_TRUE(commandLine.gave("--date"));
    // An empty value after '=' is a value all the same, and says what it should be.
    const std::vector<std::string_view> empty{"--date=", "--quiet"};
    const CommandLine emptyDate = hosts::parseCommandLine(empty, optionsInfo);
    ASSERT_EQ(emptyDate.action, Action::run);
    EXPECT_EQ(emptyDate.programOptions[0].value, "");
}

// A value given twice leaves no doubt which one counts: it is refused; a flag given twice says
// no more than once.  Values and names in the messages are quoted and made safe.
TEST(HostOptions, RefusalsOfOptionsGivenTwiceOrWithAValueTheyDoNotTake) {
    // The messages are compared in full, so a change of wording has to be made here too. Both
    // spellings count as the same option: "--date=..." followed by "--date ..." is still given
    // twice. Control characters are shown as text, so the escape byte becomes the four characters
    // \x1b and cannot act on the terminal that prints the message.
    const struct {
        std::vector<std::string_view> args;
        std::string error;
    } cases[] = {
        {{"--date", "2026-01-01", "--date", "2026-01-02"}, "--date is given twice"},
        {{"--date=2026-01-01", "--date", "2026-01-02"}, "--date is given twice"},
        {{"--scale", "2", "--scale=3"}, "--scale is given twice"},
        {{"--printer", "a.txt", "--printer", "b.txt"}, "--printer is given twice"},
        {{"--quiet=yes"}, "--quiet takes no value"},
        {{"--fullscreen=1"}, "--fullscreen takes no value"},
        {{"--scale=9"}, "--scale '9': the scale is a whole number from 1 to 8"},
        {{"--scale", "\x1b[2J"}, "--scale '\\x1b[2J': the scale is a whole number from 1 to 8"},
        {{"--colour=red"}, "unknown option '--colour' (--help lists the options)"},
        {{"--bell\a"}, "unknown option '--bell\\x07' (--help lists the options)"},
        {{"--", "1992"}, "unexpected argument '1992' (--help lists the options)"},
    };
    for (const auto& [args, error] : cases) {
        const CommandLine commandLine = hosts::parseCommandLine(args, optionsInfo);
        EXPECT_EQ(commandLine.action, Action::refuse) << args.front();
        EXPECT_EQ(commandLine.error, error) << args.front();
    }
    // Repeated flags from the host and from the program are mixed here, and neither kind causes a
    // refusal.
    const std::vector<std::string_view> flags{"--fullscreen", "--quiet", "--fullscreen", "--quiet"};
    EXPECT_EQ(hosts::parseCommandLine(flags, optionsInfo).action, Action::run);
}

// After "--" every argument is an operand, also one that starts with "-" or "--".
TEST(HostOptions, TwoDashesEndTheOptions) {
    // The first "--" is used up as the marker and the second is an ordinary operand. "--scale"
    // comes after the marker, so it is an operand as well and the scale keeps its default of 2.
    const std::vector<std::string_view> args{"--printer", "p.txt",   "--", "5",
                                             "-1",        "--scale", "--"};
    const CommandLine commandLine = hosts::parseCommandLine(args, operandsInfo);
    ASSERT_EQ(commandLine.action, Action::run) << commandLine.error;
    EXPECT_EQ(commandLine.operands, (std::vector<std::string>{"5", "-1", "--scale", "--"}));
    EXPECT_EQ(commandLine.options.printerPath, "p.txt");
    EXPECT_EQ(commandLine.options.windowScale, 2);
}

TEST(HostOptions, AProgramOptionWithoutItsValueSaysWhatItNeeds) {
    // "--date" is the last argument, so there is nothing left to take as its value. The words
    // after "needs" come from the option's own description.
    const std::vector<std::string_view> args{"--quiet", "--date"};
    const CommandLine commandLine = hosts::parseCommandLine(args, optionsInfo);
    EXPECT_EQ(commandLine.action, Action::refuse);
    EXPECT_EQ(commandLine.error, "--date needs a date, as YYYY-MM-DD");
}

TEST(HostOptions, OperandsOnlyWhereTheProgramTakesThem) {
    // A lone dash and a negative number count as operands even without "--" in front. "out.txt" is
    // not among them, because "--printer" takes it as its value.
    const std::vector<std::string_view> args{"1994", "--printer", "out.txt", "-", "-5", "48000"};
    const CommandLine taken = hosts::parseCommandLine(args, operandsInfo);
    ASSERT_EQ(taken.action, Action::run);
    EXPECT_EQ(taken.operands, (std::vector<std::string>{"1994", "-", "-5", "48000"}));
    EXPECT_EQ(taken.options.printerPath, "out.txt");
    const CommandLine refused = hosts::parseCommandLine(args, optionsInfo);
    EXPECT_EQ(refused.action, Action::refuse);
    // With no operands allowed, the run is refused at the first one, and a bare word is reported
    // in the same way as an unknown option.
    EXPECT_EQ(refused.error, "unknown option '1994' (--help lists the options)");
    // Accepting operands does not loosen the check of names with two dashes: an unknown one is
    // still refused, so a misspelt option is not mistaken for data.
    EXPECT_EQ(hosts::parseCommandLine(std::vector<std::string_view>{"--x"}, operandsInfo).action,
              Action::refuse);
}

// A short name of a host option is an option also where the program takes operands: "-h" asks
// for the help, and "-" and "-5" stay operands.
TEST(HostOptions, TheShortHelpIsAnOptionBesideOperands) {
    const std::vector<std::string_view> help{"1994", "-h", "-"};
    EXPECT_EQ(hosts::parseCommandLine(help, operandsInfo).action, Action::showHelp);
    const std::vector<std::string_view> afterTwoDashes{"--", "-h"};
    const CommandLine operands = hosts::parseCommandLine(afterTwoDashes, operandsInfo);
    ASSERT_EQ(operands.action, Action::run);
    EXPECT_EQ(operands.operands, std::vector<std::string>{"-h"});
}

// Each option, the program's own or the host's, goes with the runs the program gives it; the
// first one given that does not go with the run at hand is named, with the runs it goes with.
TEST(HostOptions, TheFirstOptionBesideTheRunIsNamedWithItsRuns) {
    constexpr hosts::Runs window = 1;
    constexpr hosts::Runs list = 2;
    static constexpr hosts::ProgramOption runOptions[] = {
        {"--count", "N", "a count", "how many", list},
        {"--quiet", "", "", "print nothing"},
    };
    static constexpr hosts::ProgramInfo runsInfo{
        "Tidewell", "1.0.0",    "Shows the Moon.",
        "Q  quit",  runOptions, {},
        {},         false,      {.printer = list, .fullscreen = window}};
    const struct {
        std::vector<std::string_view> args;
        hosts::Runs run;
        std::optional<std::string_view> beside;
        hosts::Runs goesWith;
    } cases[] = {
        {{"--quiet", "--count", "3", "--printer", "p.txt"}, list, std::nullopt, 0},
        {{"--quiet", "--fullscreen", "--count", "3"}, list, "--fullscreen", window},
        {{"--quiet", "--scale", "3", "--count", "3"}, window, "--count", list},
        {{"--printer", "p.txt", "--fullscreen"}, window, "--printer", list},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.args[1]));
        const CommandLine commandLine = hosts::parseCommandLine(c.args, runsInfo);
        ASSERT_EQ(commandLine.action, Action::run) << commandLine.error;
        const std::optional<hosts::OptionBeside> beside =
            hosts::firstOptionBeside(commandLine, runsInfo, c.run);
        ASSERT_EQ(beside.has_value(), c.beside.has_value());
        if (beside) {
            EXPECT_EQ(beside->name, *c.beside);
            EXPECT_EQ(beside->goesWith, c.goesWith);
        }
    }
}

// A value missing at the end of the arguments is refused with what the option needs, and the
// options before it are kept, for the program to say more of what the value should be.
TEST(HostOptions, AValueMissingAtTheEndKeepsTheOptionsBeforeIt) {
    const std::vector<std::string_view> args{"--quiet", "--scale", "3", "--date"};
    const CommandLine commandLine = hosts::parseCommandLine(args, optionsInfo);
    EXPECT_EQ(commandLine.action, Action::refuse);
    EXPECT_EQ(commandLine.error, "--date needs a date, as YYYY-MM-DD");
    EXPECT_EQ(commandLine.valueMissing, "--date");
    EXPECT_EQ(commandLine.optionsGiven, (std::vector<std::string>{"--quiet", "--scale", "--date"}));
    EXPECT_EQ(hosts::parseCommandLine(std::vector<std::string_view>{"--colour"}, optionsInfo)
                  .valueMissing,
              "");
}

TEST(HostOptions, UsageListsTheProgramsWaysOptionsAndExamples) {
    const std::string usage = hosts::usageText(optionsInfo);
    // The longest entry here, "--date YYYY-MM-DD", has 17 characters. With two blanks before and
    // two after it, descriptions start after 21, and the second line of a description is indented
    // by the same 21. The command name is the program's name in small letters, also in the name of
    // the saved screen.
    for (std::string_view part : {
             "Usage: tidewell [--date YYYY-MM-DD] [--scale N]\n       tidewell --quiet\n",
             "  --date YYYY-MM-DD  open on the chart of that date\n",
             "  --quiet            print nothing\n                     at all\n",
             "  --printer FILE     print to FILE",
             "Examples:\n  tidewell --date 2026-02-03\n",
             "F12 saves the screen as tidewell-YYYYMMDD-HHMMSS.png",
         }) {
        // A failed search prints the whole usage text, since the missing part alone would not show
        // how the text differs.
        EXPECT_NE(usage.find(part), std::string::npos) << part << "\nin\n" << usage;
    }
}

TEST(HostOptions, VersionLine) {
    EXPECT_EQ(hosts::versionText(info), "Tidewell 1.0.0\n");
}

TEST(HostOptions, UsageListsTheOptionsAndIndentsTheKeys) {
    const std::string usage = hosts::usageText(info);
    // Fragments are compared rather than the full text, so other wording may change freely. The
    // last one checks that every line of the key list is indented, not just the first.
    for (std::string_view part :
         {"Tidewell 1.0.0: Shows the Moon.\n", "Usage: tidewell ", "--printer FILE", "--fullscreen",
          "--scale N", "--help", "--version", "Keys:\n  N  next day\n  Q  quit\n"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
}

}  // namespace
