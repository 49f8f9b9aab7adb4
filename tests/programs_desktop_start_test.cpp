// SPDX-License-Identifier: MIT
// The real programs in windows started as a desktop menu starts them, with standard output
// where nobody reads it (/dev/null, or closed): P adds its lines to the program's file in the
// user's documents folder (the home folder where there is none) and leaves no empty file when
// nothing is printed; a window started with its standard output closed prints, and ends on Q
// and on SIGTERM.

#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/built_program.hpp"
#include "testkit/real_program.hpp"
#include "testkit/scratch_dir.hpp"

namespace {

using namespace std::chrono_literals;
using testkit::ProgramWindow;

// How standard output is left to the program by what starts it.
enum class Output { devNull, closed };

class DesktopStart : public testing::Test {
  protected:
    void SetUp() override {
        const std::optional<std::string> xvfb = testkit::findOnPath("Xvfb");
        const std::optional<std::string> xdotool = testkit::findOnPath("xdotool");
        if (!xvfb || !xdotool) {
            GTEST_SKIP() << "Xvfb and xdotool are needed to drive the real window";
        }
        xdotool_ = *xdotool;
        display_ = std::make_unique<testkit::VirtualDisplay>(*xvfb);
        if (display_->name().empty()) {
            GTEST_SKIP() << "the virtual X display did not start";
        }
    }

    // A documents folder of the user's own, named in the user's folders file.
    void haveDocumentsFolder() {
        std::filesystem::create_directories(home_.path() / "Papers");
        std::filesystem::create_directories(home_.path() / ".config");
        std::ofstream(home_.path() / ".config" / "user-dirs.dirs")
            << "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
    }

    // Starts the program with the arguments, in UTC, through a shell that leaves its standard
    // output so, and waits until its window has the keyboard; false when it did not come.
    bool start(const std::string& program, const std::string& title, Output output,
               const std::vector<std::string>& args = {}) {
        const std::optional<std::string> path = testkit::builtProgram(program);
        if (!path) {
            return false;
        }
        const std::string redirect = output == Output::closed ? ">&-" : ">/dev/null";
        std::vector<std::string> shell{"-c", "exec \"$0\" \"$@\" " + redirect, *path};
        shell.insert(shell.end(), args.begin(), args.end());
        window_ = std::make_unique<ProgramWindow>(*display_, xdotool_, "/bin/sh", title, shell,
                                                  environment());
        return window_->isReady();
    }

    // The user's environment: the scratch home, its .config the settings folder, and UTC, where
    // no time zone gives a place.
    std::vector<std::string> environment() const {
        return {"HOME=" + home_.path().string(), "XDG_CONFIG_HOME=", "TZ=UTC"};
    }

    // The file's text once it holds the text expected, or what it holds at the time limit.
    static std::string textOnceItIs(const std::filesystem::path& file, const std::string& text) {
        testkit::waitUntil([&] { return testkit::fileText(file) == text; }, 20s);
        return testkit::fileText(file);
    }

    // The exit code once the program has ended; -1 when it goes on or was killed by a signal.
    int exitCode() {
        const std::optional<int> status = window_->process().waitForEnd(20s);
        return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }

    std::string standardError() { return window_->process().standardError(); }

    std::string xdotool_;
    std::unique_ptr<testkit::VirtualDisplay> display_;
    testkit::ScratchDir home_{"home"};
    std::unique_ptr<ProgramWindow> window_;
};

const std::string threeFullMoons =
    "Full Moon -  11  March  1990 \n"
    "Full Moon -  9  April  1990 \n"
    "Full Moon -  9  May  1990 \n";

TEST_F(DesktopStart, TidewellAddsPsLinesToItsFileInTheDocumentsFolder) {
    haveDocumentsFolder();
    const std::filesystem::path file = home_.path() / "Papers" / "Tidewell full moons.txt";
    std::ofstream(file) << "an earlier line\n";
    ASSERT_TRUE(start("tidewell", "Tidewell", Output::devNull)) << standardError();
    window_->type("1990\n3\n1\np3\n");
    EXPECT_EQ(textOnceItIs(file, "an earlier line\n" + threeFullMoons),
              "an earlier line\n" + threeFullMoons);
    window_->type("q");
    EXPECT_EQ(exitCode(), 0) << standardError();
    EXPECT_EQ(standardError(), "");
}

TEST_F(DesktopStart, QuillmarkAddsPsLinesToItsFileInTheDocumentsFolder) {
    haveDocumentsFolder();
    const std::filesystem::path file = home_.path() / "Papers" / "Quillmark numerals.txt";
    ASSERT_TRUE(start("quillmark", "Quillmark", Output::devNull)) << standardError();
    window_->type("1994\np\n");
    EXPECT_EQ(textOnceItIs(file, "\n1994 = MCMXCIV\n"), "\n1994 = MCMXCIV\n");
    window_->type("q\n");
    EXPECT_EQ(exitCode(), 0) << standardError();
}

TEST_F(DesktopStart, NothingPrintedLeavesNoFile) {
    haveDocumentsFolder();
    ASSERT_TRUE(start("tidewell", "Tidewell", Output::devNull)) << standardError();
    window_->type("1990\n3\n1\nq");
    EXPECT_EQ(exitCode(), 0) << standardError();
    EXPECT_EQ(testkit::ScratchDir::namesIn(home_.path() / "Papers"), std::vector<std::string>{});
}

// Closed standard output: the lines go to the home folder, where there is no documents folder,
// and the window ends as it should.
struct ClosedEnd {
    std::string name;
    bool bySignal = false;  // SIGTERM, else Q
};

class DesktopStartClosed : public DesktopStart, public testing::WithParamInterface<ClosedEnd> {};

TEST_P(DesktopStartClosed, PrintsAndEnds) {
    const std::filesystem::path file = home_.path() / "Tidewell full moons.txt";
    ASSERT_TRUE(start("tidewell", "Tidewell", Output::closed)) << standardError();
    window_->type("1990\n3\n1\np3\n");
    EXPECT_EQ(textOnceItIs(file, threeFullMoons), threeFullMoons);
    if (GetParam().bySignal) {
        window_->process().sendSignal(SIGTERM);
    } else {
        window_->type("q");
    }
    EXPECT_EQ(exitCode(), 0) << standardError();
}

INSTANTIATE_TEST_SUITE_P(Ends, DesktopStartClosed,
                         testing::Values(ClosedEnd{"OnQ", false}, ClosedEnd{"OnSigterm", true}),
                         [](const testing::TestParamInfo<ClosedEnd>& info) {
                             return info.param.name;
                         });

// The arguments of a desktop action's Exec line in the program's desktop entry, after the
// program's name.
std::vector<std::string> desktopActionArgs(const std::string& action) {
    const std::string entry = testkit::sourceFile("data/tidewell.desktop");
    const std::size_t group = entry.find("\n[Desktop Action " + action + "]\n");
    const std::size_t exec = entry.find("\nExec=tidewell", group);
    if (group == std::string::npos || exec == std::string::npos) {
        return {"no such action"};
    }
    std::istringstream words(entry.substr(exec + 14, entry.find('\n', exec + 1) - exec - 14));
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

// From the desktop entry's action: the real Moon's chart, its sky page, and the place set there
// with L in a UTC machine's window, kept for --facts on the next start.
TEST_F(DesktopStart, TheRealMoonsActionSetsAPlaceThatTheNextStartUses) {
    const std::vector<std::string> action = desktopActionArgs("true-moon");
    ASSERT_EQ(action, std::vector<std::string>{"--true-moon"});
    std::vector<std::string> args = action;
    args.insert(args.end(), {"--date", "2026-03-03"});
    ASSERT_TRUE(start("tidewell", "Tidewell - the true Moon - no place: L on the sky page sets one",
                      Output::devNull, args))
        << standardError();
    window_->type("sl");
    window_->type("Buenos Aires\n");
    const std::filesystem::path saved = home_.path() / ".config" / "tidewell" / "place";
    EXPECT_EQ(textOnceItIs(saved, "-34.6000,-58.4500\n"), "-34.6000,-58.4500\n");
    window_->type("xq");
    EXPECT_EQ(exitCode(), 0) << standardError();

    testkit::Process facts(testkit::Process::Command{
        {*testkit::builtProgram("tidewell"), "--true-moon", "--facts", "--date", "2026-03-03"},
        environment()});
    ASSERT_TRUE(facts.waitForEnd(20s));
    EXPECT_NE(facts.standardOutput().find("\nPlace: 34.60S, 58.45W (your saved place)\n"),
              std::string::npos)
        << facts.standardOutput() << facts.standardError();
}

}  // namespace
