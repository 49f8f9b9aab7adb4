/*
 * Checks how command-line arguments become a CommandLine, and the version and usage texts built
 * from a ProgramInfo. Parsing reports its outcome as an action: the tests read the options when
 * the action is to run, and the error text when it is to refuse. Failures are thus returned as
 * values, and no host or window is created here.
 */
#include "console/host_options.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using console::CommandLine;
using console::WindowMode;
using Action = CommandLine::Action;

constexpr console::ProgramInfo info{"Tidewell", "1.0.0", "Shows the Moon.", "N  next day\nQ  quit"};

// Taking a vector lets a test write its arguments as a braced list. The list holds only what
// follows the program name, since a bare word in it is refused.
CommandLine parse(std::vector<std::string_view> args) {
    return console::parseCommandLine(args);
}

TEST(HostOptions, NoOptionsRunWithTheDefaults) {
    const CommandLine commandLine = parse({});
    EXPECT_EQ(commandLine.action, Action::run);
    EXPECT_EQ(commandLine.options.printerPath, std::nullopt);
    EXPECT_EQ(commandLine.options.windowMode, WindowMode::windowed);
    EXPECT_EQ(commandLine.options.windowScale, 2);
}

TEST(HostOptions, OptionsSetTheHost) {
    // An option with a value takes the next argument as that value, while --fullscreen stands
    // alone.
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
    // 1 and 8 are the ends of the accepted range, with 0 and 9 just outside. The whole argument
    // must be a whole number, so "2x" and "2.5" are refused rather than read as 2, and the last
    // value is too large for a 32-bit int.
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
    // An argument that is not understood is quoted in the message, even after a valid option. A
    // missing or empty value names the option that needed it.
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
    // --bogus alone would be refused, yet help still wins although the unknown option stands
    // beside it.
    EXPECT_EQ(parse({"--fullscreen", "--help", "--bogus"}).action, Action::showHelp);
    EXPECT_EQ(parse({"--version"}).action, Action::showVersion);
    EXPECT_EQ(parse({"--scale", "4", "--version"}).action, Action::showVersion);
}

TEST(HostOptions, VersionLine) {
    EXPECT_EQ(console::versionText(info), "Tidewell 1.0.0\n");
}

TEST(HostOptions, UsageListsTheOptionsAndIndentsTheKeys) {
    const std::string usage = console::usageText(info);
    // Only fragments are looked for, so the wording between them may change. The usage line has
    // the program name in lower case, and each line of the key text is indented by two spaces.
    for (std::string_view part :
         {"Tidewell 1.0.0: Shows the Moon.\n", "Usage: tidewell ", "--printer FILE", "--fullscreen",
          "--scale N", "--help", "--version", "Keys:\n  N  next day\n  Q  quit\n"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
}

}  // namespace
