// The real programs writing where a path leads, under a file-size limit and without a window:
// links, FIFOs, devices and standard output for --png, whole lines and no leftovers when a
// write fails, and no empty printer file of a run's own left behind.  A device is only ever
// one that the test made in its own folder.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "testkit/built_program.hpp"

namespace {

namespace fs = std::filesystem;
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

TEST_F(QuillmarkFiles, AWindowThatCannotOpenSaysWhy) {
    const ProgramResult result = runOnDisplay({}, ":899");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "quillmark: cannot open a window: cannot connect to the X display ':899'\n");
}

}  // namespace
