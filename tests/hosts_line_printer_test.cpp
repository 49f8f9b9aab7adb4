// SPDX-License-Identifier: MIT
#include "hosts/files/line_printer.hpp"
#include "hosts/signals/stop_signals.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace {

using hosts::FdOwnership;
using hosts::LinePrinter;

// Checks a printer that appends lines to a file or descriptor and reports each failed write. The
// file tests share a fixture that gives every test its own path and reads the file back
// separately, so they see what has reached the file. Failures come from a file size limit, a
// missing directory, a full device and a pipe without a reader. After a failed write the file must
// hold whole lines or whole pieces, and descriptors are closed by the printer only when it owns
// them.
LinePrinter appendingTo(const std::filesystem::path& path) {
    hosts::WriteResultOf<LinePrinter> printer = LinePrinter::appendingTo(path);
    EXPECT_TRUE(printer.ok()) << path;
    return std::move(printer.value());
}

class LinePrinterFile : public testing::Test {
  protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run at the same time from sharing a
        // file. The removal below clears what a crashed run with the same id may have left.
        path_ = std::filesystem::temp_directory_path() /
                ("line_printer_" + std::to_string(::getpid()) + "_" + test->name() + ".txt");
        std::filesystem::remove(path_);
    }
    void TearDown() override { std::filesystem::remove(path_); }

    // The file is opened afresh on each call, so text still held in the printer's memory would be
    // missing here.
    std::string contents() const {
        std::ifstream file(path_);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path path_;
};

TEST_F(LinePrinterFile, WritesEachLineWithItsLineEnd) {
    LinePrinter printer = appendingTo(path_);
    EXPECT_TRUE(printer.printLine("12-25-2023  Full Moon"));
    EXPECT_TRUE(printer.printLine(""));
    EXPECT_TRUE(printer.printLine("MMXXIV"));
    // Read while the printer is still open: nothing may wait in a buffer.
    EXPECT_EQ(contents(), "12-25-2023  Full Moon\n\nMMXXIV\n");
}

TEST_F(LinePrinterFile, AppendsToWhatTheFileHeld) {
    // The temporary stream is closed at the end of this statement, so its text is in the file
    // before the printer opens it.
    std::ofstream(path_) << "kept\n";
    {
        LinePrinter printer = appendingTo(path_);
        EXPECT_TRUE(printer.printLine("first run"));
    }
    LinePrinter printer = appendingTo(path_);
    EXPECT_TRUE(printer.printLine("second run"));
    EXPECT_EQ(contents(), "kept\nfirst run\nsecond run\n");
}

TEST_F(LinePrinterFile, KeepsBytesAbove127) {
    LinePrinter printer = appendingTo(path_);
    // These bytes are not valid UTF-8, so a conversion or check of the text on its way to the file
    // would change or refuse them.
    const std::string line = {'\xAB', '\xAC', '\xDB', '\xDC'};
    EXPECT_TRUE(printer.printLine(line));
    EXPECT_EQ(contents(), line + "\n");
}

TEST_F(LinePrinterFile, MovedPrinterKeepsTheFile) {
    LinePrinter first = appendingTo(path_);
    EXPECT_TRUE(first.printLine("a"));
    // The open descriptor goes over to the new printer, which must continue the same file after
    // the first line.
    LinePrinter second = std::move(first);
    EXPECT_TRUE(second.printLine("b"));
    EXPECT_EQ(contents(), "a\nb\n");
}

// Only a file that the printer made itself and never printed to goes when a run fails.
TEST_F(LinePrinterFile, AFileOfItsOwnWithNothingPrintedIsRemovedOnRequest) {
    struct Case {
        const char* name;
        bool existedBefore;
        bool printed;
        bool kept;
    };
    const Case cases[] = {{"made and unused", false, false, false},
                          {"made and printed to", false, true, true},
                          {"found empty", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round needs a clean start: a file left by the round before would count as found,
        // not made by the printer.
        std::filesystem::remove(path_);
        if (c.existedBefore) {
            std::ofstream{path_};
        }
        LinePrinter printer = appendingTo(path_);
        if (c.printed) {
            EXPECT_TRUE(printer.printLine("1 = I"));
        }
        // The request goes to a moved printer on purpose: whether the file was its own and whether
        // it was printed to must survive the move.
        LinePrinter moved = std::move(printer);
        moved.removeFileIfUnused();
        EXPECT_EQ(std::filesystem::exists(path_), c.kept);
    }
}

// While it lives, no file of the process may grow beyond a size, as on a full disk: a write
// takes what fits and the next one fails.
class FileSizeLimit {
  public:
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write beyond the
    // limit fails with EFBIG instead, which the printer can report.
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        limited.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the old limit and handler when it is destroyed, while the original
    // still counts on the lowered limit.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    void (*previousHandler_)(int);
    rlimit previous_{};
};

TEST_F(LinePrinterFile, AFullFileKeepsOnlyWholeLines) {
    std::ofstream(path_) << "kept\n";
    LinePrinter printer = appendingTo(path_);
    {
        // Room for one more line and for "5000" of the next.
        const FileSizeLimit limit(5 + 9 + 4);
        // This line takes 8 characters and its line end, so the file grows from 5 to 14 bytes
        // under a limit of 18. Four bytes of the next line fit, and the printer has to take them
        // away again after the failure.
        EXPECT_TRUE(printer.printLine("       _"));
        EXPECT_FALSE(printer.printLine("5000 = V"));
    }
    EXPECT_EQ(contents(), "kept\n       _\n");
}

// A numeral and its bar line are one piece: a file that has room for the bar line alone keeps
// neither.
TEST_F(LinePrinterFile, AFullFileKeepsOnlyWholePieces) {
    std::ofstream(path_) << "kept\n";
    LinePrinter printer = appendingTo(path_);
    const std::string text = "1 = I\n       _\n5000 = V\n";
    // The entries are end offsets in the text, not lengths: the first piece ends at 6 and the
    // second at 24. The limit of 24 bytes leaves 19 for the text after "kept", so the bar line
    // fits but its numeral does not, and the file must go back to 11 bytes.
    const std::array<std::size_t, 2> pieceEnds{6, text.size()};
    {
        const FileSizeLimit limit(5 + 6 + 9 + 4);
        const hosts::WriteResult printed = printer.printPieces(text, pieceEnds);
        ASSERT_FALSE(printed.ok());
        EXPECT_EQ(printed.failure().error, EFBIG);
    }
    EXPECT_EQ(contents(), "kept\n1 = I\n");
}

TEST(LinePrinter, FileThatCannotBeOpenedIsAnError) {
    // The directory is missing, so the file cannot be created either. The failure keeps the path
    // and the system's error number for the message.
    const hosts::WriteResultOf<LinePrinter> printer =
        LinePrinter::appendingTo("/nonexistent-directory/printer.txt");
    ASSERT_FALSE(printer.ok());
    EXPECT_EQ(printer.failure().kind, hosts::WriteFailure::Kind::cannotOpen);
    EXPECT_EQ(printer.failure().error, ENOENT);
    EXPECT_EQ(printer.failure().path, "/nonexistent-directory/printer.txt");
}

TEST(LinePrinter, FullDeviceFails) {
    // On Linux this device opens normally and refuses every write for lack of space, so opening
    // succeeds and the fault appears at the first line.
    LinePrinter printer = appendingTo("/dev/full");
    EXPECT_FALSE(printer.printLine("no room"));
    EXPECT_EQ(printer.fault(), std::errc::no_space_on_device);
}

// Holds both ends of a pipe and closes those still open at the end. An entry of -1 marks an end
// that has been closed already, by this type or by someone else, and the destructor skips it.
struct Pipe {
    Pipe() { EXPECT_EQ(::pipe(fds.data()), 0); }
    ~Pipe() {
        for (int fd : fds) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    void closeReadEnd() {
        ::close(fds[0]);
        fds[0] = -1;
    }
    std::string read() {
        std::array<char, 256> buffer{};
        // One read returns what is there, up to 256 bytes. It would block on an empty pipe whose
        // write end is open, so the tests read after a line was printed or after that end was
        // closed.
        const ssize_t got = ::read(fds[0], buffer.data(), buffer.size());
        return got > 0 ? std::string(buffer.data(), static_cast<std::size_t>(got)) : "";
    }
    std::array<int, 2> fds{-1, -1};
};

TEST(LinePrinter, PipeWithoutReaderFailsWithoutEndingTheProcess) {
    // As each program's main sets them.
    hosts::setProcessSignalDispositions();
    Pipe pipe;
    // The descriptor is only borrowed, so the pipe object remains the one that closes it.
    LinePrinter printer(pipe.fds[1], FdOwnership::borrowed);
    EXPECT_TRUE(printer.printLine("before"));
    EXPECT_EQ(pipe.read(), "before\n");
    pipe.closeReadEnd();
    const hosts::WriteResult after = printer.printLine("after");
    ASSERT_FALSE(after.ok());
    EXPECT_EQ(after.failure().kind, hosts::WriteFailure::Kind::readerGone);
    EXPECT_EQ(printer.fault(), std::errc::broken_pipe);
    // A later line fails as well: a printer whose reader has gone does not recover.
    EXPECT_FALSE(printer.printLine("again"));
}

TEST(LinePrinter, OwnedDescriptorIsClosedWithThePrinter) {
    Pipe pipe;
    {
        LinePrinter printer(pipe.fds[1], FdOwnership::owned);
        EXPECT_TRUE(printer.printLine("last"));
    }
    // The printer closed this descriptor when its block ended. Without the mark, the pipe would
    // close the same number again, which could by then belong to another open file.
    pipe.fds[1] = -1;
    EXPECT_EQ(pipe.read(), "last\n");
    // With the only write end closed the reader sees the end of the data.
    EXPECT_EQ(pipe.read(), "");
}

}  // namespace
