// SPDX-License-Identifier: MIT
// The real programs writing where a path leads, under a file-size limit and without a window:
// links, FIFOs, devices, sockets and open descriptors for --png, a replaced file's mode, owner
// and links, whole lines and entries and no leftovers when a write fails or a stop comes, and
// no empty printer file of a run's own left behind.  A device is only ever one that the test
// made in its own folder.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "testkit/built_program.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testkit::fileText;
using testkit::ProgramResult;

const std::vector<std::string> chartAtNoon{"--date", "1992-12-09", "--time", "12:00:00", "--png"};

std::vector<std::string> pngTo(const std::string& path) {
    std::vector<std::string> args = chartAtNoon;
    args.push_back(path);
    return args;
}

class TidewellFiles : public testkit::BuiltProgramTest {
  protected:
    TidewellFiles() : BuiltProgramTest("tidewell") {}

    // The picture as a run into a new regular file writes it.
    std::string pictureBytes() {
        testkit::ScratchDir reference("reference");
        const ProgramResult result = run(pngTo((reference / "chart.png").string()));
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return fileText(reference / "chart.png");
    }

    // A character device of the test's own, with the numbers of a system one; only root may
    // make one, so the test is skipped otherwise.
    bool makeCharacterDevice(const std::string& name, unsigned minor) {
        constexpr unsigned memoryDevices = 1;  // /dev/null is 1,3 and /dev/full 1,7
        return ::mknod((dir / name).c_str(), S_IFCHR | 0666, makedev(memoryDevices, minor)) == 0;
    }

    fs::file_type typeOf(const std::string& name) const {
        return fs::symlink_status(dir / name).type();
    }

    // Runs a shell script in the test's folder, the program's path as its $0.
    ProgramResult runScript(const std::string& script) {
        testkit::Process shell({{"/bin/sh", "-c", script, *testkit::builtProgram("tidewell")},
                                {},
                                {"DISPLAY", "WAYLAND_DISPLAY"},
                                dir.path().string()});
        const std::optional<int> status = shell.waitForEnd(20s);
        return {status.has_value(), status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1,
                shell.standardOutput(), shell.standardError()};
    }

    struct stat statusOf(const std::string& name) const {
        struct stat status {};
        EXPECT_EQ(::stat((dir / name).c_str(), &status), 0) << name;
        return status;
    }
};

// Standard output is a pipe here, as in `--png - | display`.
TEST_F(TidewellFiles, DashAndDevStdoutWriteThePictureToStandardOutput) {
    const std::string expected = pictureBytes();
    for (const std::string path : {"-", "/dev/stdout"}) {
        const ProgramResult result = run(pngTo(path));
        EXPECT_EQ(result.exitCode, 0) << path << ": " << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, expected) << path;
    }
    EXPECT_TRUE(dir.fileNames().empty());
}

// `{ echo HEADER; tidewell --png /dev/stdout; echo TRAILER; } > g.bin`: the picture goes into
// the descriptor where it stands, and the file keeps what came before and after it.
TEST_F(TidewellFiles, AnOpenDescriptorIsWrittenWhereItStands) {
    const std::string expected = pictureBytes();
    const std::string png = "\"$0\" --date 1992-12-09 --time 12:00:00 --png ";
    const std::vector<std::string> scripts = {
        "{ echo HEADER; " + png + "/dev/stdout; echo TRAILER; } > g.bin",
        "{ echo HEADER >&3; " + png + "/dev/fd/3; echo TRAILER >&3; } 3> g.bin",
        "{ echo HEADER >&3; " + png + "/proc/self/fd/3; echo TRAILER >&3; } 3> g.bin",
    };
    for (const std::string& script : scripts) {
        SCOPED_TRACE(script);
        const ProgramResult result = runScript(script);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(fileText(dir / "g.bin"), "HEADER\n" + expected + "TRAILER\n");
        EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"g.bin"});
    }
}

TEST_F(TidewellFiles, ASocketIsRefusedAsOne) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (dir / "picture.sock").string();
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const ProgramResult result = run(pngTo("picture.sock"));
    ::close(socket);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "tidewell: cannot write 'picture.sock': it is a socket, not a file\n");
}

// The new picture takes the earlier file's place with its mode, its owner and group (which
// only root may give), and its links.
TEST_F(TidewellFiles, AReplacedFileKeepsItsModeOwnerAndLinks) {
    const std::string expected = pictureBytes();
    const bool root = ::geteuid() == 0;
    std::ofstream(dir / "chart.png") << "an earlier picture";
    ::chmod((dir / "chart.png").c_str(), 0640);
    if (root) {
        ASSERT_EQ(::chown((dir / "chart.png").c_str(), 1234, 5678), 0);
    }
    std::ofstream(dir / "linked.png") << "an earlier picture";
    fs::create_hard_link(dir / "linked.png", dir / "other-link.png");
    for (const std::string path : {"chart.png", "linked.png"}) {
        const ProgramResult result = run(pngTo(path));
        EXPECT_EQ(result.exitCode, 0) << path << ": " << result.err;
    }
    const struct stat replaced = statusOf("chart.png");
    EXPECT_EQ(replaced.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(replaced.st_uid, 1234u);
        EXPECT_EQ(replaced.st_gid, 5678u);
    }
    EXPECT_EQ(fileText(dir / "chart.png"), expected);
    EXPECT_EQ(statusOf("linked.png").st_nlink, 2u);
    EXPECT_EQ(fileText(dir / "linked.png"), expected);
    EXPECT_EQ(fileText(dir / "other-link.png"), expected);
    EXPECT_EQ(dir.fileNames(),
              (std::vector<std::string>{"chart.png", "linked.png", "other-link.png"}));
}

// As `>` in a shell: a file the user may not write is refused, though its folder may be
// written; root may write it, and it stays read-only.
TEST_F(TidewellFiles, AReadOnlyFileIsRefusedWithPermissionDenied) {
    std::ofstream(dir / "chart.png") << "an earlier picture";
    ::chmod((dir / "chart.png").c_str(), 0444);
    std::vector<std::string> args = pngTo("chart.png");
    if (::geteuid() == 0) {
        const ProgramResult asRoot = run(args);
        EXPECT_EQ(asRoot.exitCode, 0) << asRoot.err;
        EXPECT_EQ(statusOf("chart.png").st_mode & 07777, 0444u);
        std::ofstream(dir / "chart.png") << "an earlier picture";
        // The same as an ordinary user, whom the folder lets make files.
        const std::optional<std::string> setpriv = testkit::findOnPath("setpriv");
        if (!setpriv) {
            GTEST_SKIP() << "needs setpriv to run as an ordinary user";
        }
        ::chmod(dir.path().c_str(), 0777);
        args.insert(args.begin(), {*setpriv, "--reuid=65534", "--regid=65534", "--clear-groups",
                                   *testkit::builtProgram("tidewell")});
        testkit::Process user({args, {}, {"DISPLAY", "WAYLAND_DISPLAY"}, dir.path().string()});
        const std::optional<int> status = user.waitForEnd(20s);
        ASSERT_TRUE(status && WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 2);
        EXPECT_EQ(user.standardError(), "tidewell: cannot write 'chart.png': Permission denied\n");
    } else {
        const ProgramResult result = run(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err, "tidewell: cannot write 'chart.png': Permission denied\n");
    }
    EXPECT_EQ(fileText(dir / "chart.png"), "an earlier picture");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"chart.png"});
}

// The picture is on the disk before it takes the file's name, and the name is on the disk after:
// the system calls in their order, as strace sees them.  LeakSanitizer cannot run under a
// tracer, so a sanitizer build's child runs without its leak check.
TEST_F(TidewellFiles, TheReplacementIsMadeDurable) {
    const std::optional<std::string> strace = testkit::findOnPath("strace");
    if (!strace) {
        GTEST_SKIP() << "needs strace to see the system calls";
    }
    std::vector<std::string> args = {*strace,
                                     "-o",
                                     "calls.txt",
                                     "-e",
                                     "trace=fsync,fdatasync,rename,renameat,renameat2",
                                     *testkit::builtProgram("tidewell")};
    const std::vector<std::string> png = pngTo("chart.png");
    args.insert(args.end(), png.begin(), png.end());
    testkit::Process traced({args,
                             {"ASAN_OPTIONS=detect_leaks=0"},
                             {"DISPLAY", "WAYLAND_DISPLAY"},
                             dir.path().string()});
    const std::optional<int> status = traced.waitForEnd(20s);
    if (traced.standardError().find("ptrace") != std::string::npos) {
        GTEST_SKIP() << "strace may not trace here: " << traced.standardError();
    }
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << traced.standardError();
    std::istringstream calls(fileText(dir / "calls.txt"));
    std::vector<std::string> names;
    for (std::string line; std::getline(calls, line);) {
        if (!line.starts_with("+++")) {
            names.push_back(line.substr(0, line.find('(')));
        }
    }
    ASSERT_EQ(names.size(), 3u) << fileText(dir / "calls.txt");
    EXPECT_TRUE(names[0] == "fsync" || names[0] == "fdatasync") << names[0];
    EXPECT_TRUE(names[1].starts_with("rename")) << names[1];
    EXPECT_TRUE(names[2] == "fsync" || names[2] == "fdatasync") << names[2];
}

// The longest name a folder takes: the temporary file beside it must fit as well.
TEST_F(TidewellFiles, ANameOfTheLongestLengthWorks) {
    const std::string name = std::string(251, 'a') + ".png";
    const ProgramResult result = run(pngTo(name));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{name});
}

struct PictureStop {
    std::string name;
    int signal;
    int exitCode;
    std::string message;
};

void PrintTo(const PictureStop& stop, std::ostream* out) {
    *out << stop.name;
}

class TidewellPictureStop : public TidewellFiles,
                            public testing::WithParamInterface<PictureStop> {};

// The signal comes while the largest picture is drawn and encoded, once its temporary file is
// there: that file goes, and the earlier picture stays.
TEST_P(TidewellPictureStop, LeavesNoTemporaryFileAndTheEarlierPicture) {
    std::ofstream(dir / "chart.png") << "an earlier picture";
    const auto temporaryFileIsThere = [&] { return dir.fileNames().size() == 2; };
    for (int attempt = 0; attempt < 10; ++attempt) {
        testkit::Process tidewell({{*testkit::builtProgram("tidewell"), "--date", "1992-12-09",
                                    "--scale", "8", "--png", "chart.png"},
                                   {},
                                   {"DISPLAY", "WAYLAND_DISPLAY"},
                                   dir.path().string()});
        if (!testkit::waitUntil(temporaryFileIsThere, 5s)) {
            continue;  // done before the test saw it
        }
        tidewell.sendSignal(GetParam().signal);
        const std::optional<int> status = tidewell.waitForEnd(20s);
        ASSERT_TRUE(status && WIFEXITED(*status)) << "ended by the signal";
        if (WEXITSTATUS(*status) == 0) {
            // The signal came after the picture had taken the file's name.
            std::ofstream(dir / "chart.png") << "an earlier picture";
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(*status), GetParam().exitCode);
        EXPECT_EQ(tidewell.standardError(), GetParam().message);
        EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"chart.png"});
        EXPECT_EQ(fileText(dir / "chart.png"), "an earlier picture");
        return;
    }
    ADD_FAILURE() << "no signal came while the picture was made";
}

INSTANTIATE_TEST_SUITE_P(Signals, TidewellPictureStop,
                         testing::Values(PictureStop{"Interrupt", SIGINT, 1, "*Break*\n"},
                                         PictureStop{"Terminate", SIGTERM, 143, ""},
                                         PictureStop{"HangUp", SIGHUP, 129, ""},
                                         PictureStop{"Quit", SIGQUIT, 131, ""}),
                         [](const testing::TestParamInfo<PictureStop>& info) {
                             return info.param.name;
                         });

TEST_F(TidewellFiles, ALinkKeepsItsPlaceAndTheFileItLeadsToIsReplaced) {
    const std::string expected = pictureBytes();
    fs::create_directory(dir / "pictures");
    std::ofstream(dir / "pictures" / "chart.png") << "an earlier picture";
    fs::create_symlink("pictures/chart.png", dir / "link.png");
    fs::create_symlink("pictures/new.png", dir / "dangling.png");
    for (const std::string link : {"link.png", "dangling.png"}) {
        const ProgramResult result = run(pngTo(link));
        EXPECT_EQ(result.exitCode, 0) << link << ": " << result.err;
        EXPECT_EQ(typeOf(link), fs::file_type::symlink) << link;
    }
    EXPECT_EQ(fileText(dir / "pictures" / "chart.png"), expected);
    EXPECT_EQ(fileText(dir / "pictures" / "new.png"), expected);
    EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"dangling.png", "link.png", "pictures"}));
    EXPECT_EQ(testkit::ScratchDir::namesIn(dir / "pictures"),
              (std::vector<std::string>{"chart.png", "new.png"}));
}

TEST_F(TidewellFiles, AFifoStaysAndItsReaderGetsThePicture) {
    const std::string expected = pictureBytes();
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] { read = fileText(dir / "fifo"); });
    const ProgramResult result = run(pngTo("fifo"));
    reader.join();
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(read, expected);
    EXPECT_EQ(typeOf("fifo"), fs::file_type::fifo);
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"fifo"});
}

// Opening a FIFO waits for its reader; a stop while nobody has opened it is taken at once,
// as in a full pipe.
TEST_F(TidewellFiles, AStopIsTakenWhileAFifoHasNoReader) {
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    testkit::Process tidewell(
        {{*testkit::builtProgram("tidewell"), "--date", "2026-01-01", "--png", "fifo"},
         {},
         {"DISPLAY", "WAYLAND_DISPLAY"},
         dir.path().string()});
    ASSERT_TRUE(tidewell.waitUntilIdle(300ms, 10s)) << "it should wait for the FIFO's reader";
    tidewell.sendSignal(SIGINT);
    const std::optional<int> status = tidewell.waitForEnd(2s);
    ASSERT_TRUE(status && WIFEXITED(*status)) << "the stop was not taken";
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_EQ(tidewell.standardError(), "*Break*\n");
    EXPECT_EQ(typeOf("fifo"), fs::file_type::fifo);
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"fifo"});
}

// Whatever standard input was opened on is the user's input, not a place for a picture.
TEST_F(TidewellFiles, StandardInputIsRefusedByEveryName) {
    for (const std::string path : {"/dev/stdin", "/dev/fd/0", "/proc/self/fd/0"}) {
        std::ofstream(dir / "in.txt") << "typed input";
        const ProgramResult result =
            runScript("\"$0\" --date 1992-12-09 --png " + path + " < in.txt");
        EXPECT_EQ(result.exitCode, 2) << path;
        EXPECT_EQ(result.err, "tidewell: cannot write '" + path +
                                  "': it names standard input, not an output\n");
        EXPECT_EQ(fileText(dir / "in.txt"), "typed input") << path;
        EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"in.txt"}) << path;
    }
}

// Another user's file that this user may write, in a shared folder (sticky, where only the
// owner may replace a file) and in a plain one: written in place, as `>` writes it, so that
// it keeps its owner.  Run as an ordinary user, which only root can arrange.
TEST_F(TidewellFiles, AnotherUsersWritableFileIsWrittenInPlaceAndKeepsItsOwner) {
    const std::optional<std::string> setpriv = testkit::findOnPath("setpriv");
    if (::geteuid() != 0 || !setpriv) {
        GTEST_SKIP() << "needs root and setpriv to run as another user";
    }
    const std::string expected = pictureBytes();
    for (const mode_t folderMode : {01777, 0777}) {
        SCOPED_TRACE(folderMode == 01777 ? "sticky folder" : "plain folder");
        const fs::path shared = dir / (folderMode == 01777 ? "sticky" : "plain");
        fs::create_directory(shared);
        ASSERT_EQ(::chmod(shared.c_str(), folderMode), 0);
        const fs::path file = shared / "chart.png";
        std::ofstream(file) << "an earlier picture";
        ASSERT_EQ(::chown(file.c_str(), 1234, 5678), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
        testkit::Process user({{*setpriv, "--reuid=65534", "--regid=65534", "--clear-groups",
                                *testkit::builtProgram("tidewell"), "--date", "1992-12-09",
                                "--time", "12:00:00", "--png", "chart.png"},
                               {},
                               {"DISPLAY", "WAYLAND_DISPLAY"},
                               shared.string()});
        const std::optional<int> status = user.waitForEnd(20s);
        ASSERT_TRUE(status && WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 0) << user.standardError();
        struct stat written {};
        ASSERT_EQ(::stat(file.c_str(), &written), 0);
        EXPECT_EQ(written.st_uid, 1234u);
        EXPECT_EQ(written.st_gid, 5678u);
        EXPECT_EQ(fileText(file), expected);
        EXPECT_EQ(testkit::ScratchDir::namesIn(shared), std::vector<std::string>{"chart.png"});
    }
}

TEST_F(TidewellFiles, ADeviceIsWrittenIntoAndAFullOneIsReported) {
    if (!makeCharacterDevice("null", 3) || !makeCharacterDevice("full", 7)) {
        GTEST_SKIP() << "only root can make a device";
    }
    const ProgramResult intoNull = run(pngTo("null"));
    EXPECT_EQ(intoNull.exitCode, 0) << intoNull.err;
    const ProgramResult intoFull = run(pngTo("full"));
    EXPECT_EQ(intoFull.exitCode, 1);
    EXPECT_EQ(intoFull.err, "tidewell: cannot write 'full': No space left on device\n");
    EXPECT_EQ(typeOf("null"), fs::file_type::character);
    EXPECT_EQ(typeOf("full"), fs::file_type::character);
    EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"full", "null"}));
}

TEST_F(TidewellFiles, ADirectoryIsRefused) {
    fs::create_directory(dir / "pictures");
    for (const std::string path : {"pictures", "pictures/"}) {
        const ProgramResult result = run(pngTo(path));
        EXPECT_EQ(result.exitCode, 2) << path;
        EXPECT_EQ(result.err, "tidewell: cannot write '" + path + "': Is a directory\n");
    }
    EXPECT_TRUE(testkit::ScratchDir::namesIn(dir / "pictures").empty());
}

// The limit is far below the picture's size and far above a line's.
constexpr long long fileSizeLimitBytes = 4096;

TEST_F(TidewellFiles, APictureBeyondTheFileSizeLimitIsReportedAndLeavesNoFile) {
    const ProgramResult result = runWithFileSizeLimit(pngTo("big.png"), fileSizeLimitBytes);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "tidewell: cannot write 'big.png': File too large\n");
    EXPECT_TRUE(dir.fileNames().empty());
}

TEST_F(TidewellFiles, AListBeyondTheFileSizeLimitEndsWithAWholeLineAndADeviceFault) {
    const ProgramResult result = runWithFileSizeLimit(
        {"--full-moons", "100000", "--date", "1990-03-01", "--printer", "moons.txt"},
        fileSizeLimitBytes);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "tidewell: Device fault: File too large\n");
    const std::string list = fileText(dir / "moons.txt");
    ASSERT_FALSE(list.empty());
    EXPECT_LE(static_cast<long long>(list.size()), fileSizeLimitBytes);
    EXPECT_EQ(list.back(), '\n');
    EXPECT_TRUE(list.starts_with("Full Moon -  11  March  1990 \n")) << list.substr(0, 40);
    const std::string lastLine = list.substr(list.rfind('\n', list.size() - 2) + 1);
    EXPECT_TRUE(lastLine.starts_with("Full Moon - ")) << lastLine;
    EXPECT_TRUE(lastLine.ends_with(" \n")) << lastLine;
}

TEST_F(TidewellFiles, AWindowThatCannotOpenSaysWhyAndLeavesNoPrinterFileOfItsOwn) {
    std::ofstream(dir / "earlier.txt") << "";
    for (const std::string printer : {"p.txt", "earlier.txt"}) {
        const ProgramResult result = runOnDisplay({"--printer", printer}, ":899");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err,
                  "tidewell: cannot open a window: cannot connect to the X display ':899'\n");
    }
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"earlier.txt"});
}

class QuillmarkFiles : public testkit::BuiltProgramTest {
  protected:
    QuillmarkFiles() : BuiltProgramTest("quillmark") {}
};

TEST_F(QuillmarkFiles, ARunThatPrintsNothingLeavesNoPrinterFileOfItsOwn) {
    const ProgramResult refused = run({"--printer", "p.txt", "abc"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(dir.fileNames().empty());
    // One that printed keeps its lines, a refusal after them or not.
    const ProgramResult printed = run({"--printer", "p.txt", "7", "abc"});
    EXPECT_EQ(printed.exitCode, 1);
    EXPECT_EQ(fileText(dir / "p.txt"), "\n7 = VII\n");
}

// A numeral with a bar line is one entry of two lines: at the file-size limit the file keeps
// whole entries, never a bar line without its numeral.
TEST_F(QuillmarkFiles, AtTheFileSizeLimitAFileKeepsWholeEntries) {
    // "       _\n5000 = V\n" is 18 bytes: 227 of them end 10 bytes before the limit, within
    // the bar line and the first byte of the next numeral.
    std::vector<std::string> args{"--printer", "p.txt"};
    args.insert(args.end(), 300, "5000");
    const ProgramResult result = runWithFileSizeLimit(args, fileSizeLimitBytes);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "quillmark: Device fault: File too large\n");
    const std::string text = fileText(dir / "p.txt");
    EXPECT_EQ(text.size(), 227u * 18);
    EXPECT_TRUE(text.ends_with("       _\n5000 = V\n")) << text.substr(text.size() - 20);
}

TEST_F(QuillmarkFiles, AWindowThatCannotOpenSaysWhy) {
    const ProgramResult result = runOnDisplay({}, ":899");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "quillmark: cannot open a window: cannot connect to the X display ':899'\n");
}

}  // namespace
