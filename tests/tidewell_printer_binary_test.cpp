// The printer of the real program: Tidewell runs in a window on a private virtual X display and
// is driven by synthetic key presses.  Every wait is bounded, and every process started here is
// ended when its test ends.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tidewell_moon_reference.hpp"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Starts the built program on a display server of its own, presses keys in its window through
// xdotool and compares what it prints, to a file or to standard output, with lines made from the
// reference moon dates. The fixture finds the binary and both tools, starts the display and makes
// a scratch folder, and skips the test when one of the programs or the display is not to be had. A
// test then starts the program, types a date, asks for a list and reads the result, in that order,
// because each step answers the prompt left by the one before.
std::optional<std::string> findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

// An unset variable and a binary that can't be run both give nullopt, which SetUp turns into a
// skipped test.
std::optional<std::string> tidewellBinary() {
    const char* dir = std::getenv("TIDEWELL_BINARY_DIR");
    if (dir == nullptr) {
        return std::nullopt;
    }
    const std::string binary = std::string(dir) + "/tidewell";
    if (::access(binary.c_str(), X_OK) != 0) {
        return std::nullopt;
    }
    return binary;
}

// Where a child's standard streams go; -1 keeps /dev/null.  Every descriptor the tests open is
// close-on-exec, so a child holds only these: a reader that closes a pipe really leaves it.
struct Streams {
    int out = -1;
    int err = -1;
    int extra = -1;  // passed on under its own number (Xvfb's -displayfd)
};

// A started program, killed and reaped when it goes out of scope unless it has ended.
class Child {
  public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env,
          const Streams& streams) {
        pid_ = ::fork();
        // The child leads a process group of its own, so that a kill of -pid_ also reaches the
        // processes it has started.
        if (pid_ == 0) {
            ::setpgid(0, 0);
            // Stands in for each standard stream without a descriptor, so the child neither reads
            // the terminal nor writes to the test's output.
            const int devNull = ::open("/dev/null", O_RDWR);
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(streams.out >= 0 ? streams.out : devNull, STDOUT_FILENO);
            ::dup2(streams.err >= 0 ? streams.err : devNull, STDERR_FILENO);
            // dup2 clears close-on-exec on the copies it makes, but this descriptor keeps its
            // number, so the flag has to be cleared by hand or execv would close it.
            if (streams.extra >= 0) {
                ::fcntl(streams.extra, F_SETFD, 0);
            }
            // putenv keeps the pointer and makes no copy; the strings in env live until execv
            // replaces the process.
            for (const std::string& setting : env) {
                ::putenv(const_cast<char*>(setting.c_str()));
            }
            std::vector<char*> argv;
            for (const std::string& arg : args) {
                argv.push_back(const_cast<char*>(arg.c_str()));
            }
            // execv needs a null pointer as its end mark and returns only when it fails. _exit
            // then ends the forked copy with 127, without running the test program's exit handlers
            // or flushing its buffers a second time.
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    // A copy would be a second owner that kills and reaps the same process.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        // Once status_ is set the process has been reaped and its number may belong to another, so
        // nothing is killed. The second kill is for a child that has not yet reached setpgid and
        // has no group to hit.
        if (pid_ > 0 && !status_) {
            ::kill(-pid_, SIGKILL);
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    pid_t pid() const { return pid_; }

    // The wait status once the program has ended, nullopt if it is still running at the limit.
    std::optional<int> waitFor(std::chrono::milliseconds limit) {
        const auto deadline = Clock::now() + limit;
        // A process can be reaped only once, so its status is kept and later calls return it at
        // once. The deadline is tested after waitpid, so a limit of 0ms still makes one check.
        while (!status_) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
                break;
            }
            if (Clock::now() >= deadline) {
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
        return status_;
    }

    // SIGTERM comes first so that the program can clean up after itself; SIGKILL follows if it is
    // still there after two seconds. Waiting again reaps it and sets status_, which keeps the
    // destructor from killing it.
    void terminate() {
        if (!status_) {
            ::kill(pid_, SIGTERM);
            if (!waitFor(2s)) {
                ::kill(pid_, SIGKILL);
                waitFor(2s);
            }
        }
    }

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Reads what a descriptor delivers until it holds `lines` line ends or the limit passes.
std::string readLines(int fd, int lines, std::chrono::milliseconds limit) {
    std::string text;
    const auto deadline = Clock::now() + limit;
    while (std::count(text.begin(), text.end(), '\n') < lines && Clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        // Short polls bring the loop back to its deadline even if nothing arrives.
        if (::poll(&ready, 1, 50) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // Zero means that the last writer has closed the pipe, so a program that prints nothing
        // ends the wait when it exits and not at the limit.
        if (got <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// A file that can't be opened gives an empty text, so callers may poll for one that is not there
// yet.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A private X server, numbered by itself, for the length of one test.
class VirtualDisplay {
  public:
    explicit VirtualDisplay(const std::string& xvfb) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            // With no server and an empty name the display counts as not started, and SetUp skips
            // the test.
            return;
        }
        server_ = std::make_unique<Child>(
            std::vector<std::string>{xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     "1280x1024x24", "-nolisten", "tcp"},
            std::vector<std::string>{}, Streams{-1, -1, fds[1]});
        ::close(fds[1]);
        // The server picks a free display number and writes it here when it is ready. The write
        // end above is closed first, so a server that dies ends the read early.
        const std::string number = readLines(fds[0], 1, 15s);
        ::close(fds[0]);
        // The line end shows that the number arrived whole: "99" and a line end become ":99".
        if (!number.empty() && number.back() == '\n') {
            display_ = std::string(":").append(number, 0, number.size() - 1);
        }
    }
    ~VirtualDisplay() {
        if (server_) {
            server_->terminate();
        }
    }

    const std::string& name() const { return display_; }

  private:
    std::unique_ptr<Child> server_;
    std::string display_;
};

class PrinterThroughTheWindow : public testing::Test {
  protected:
    void SetUp() override {
        const std::optional<std::string> binary = tidewellBinary();
        if (!binary) {
            GTEST_SKIP() << "no tidewell binary in TIDEWELL_BINARY_DIR";
        }
        const std::optional<std::string> xvfb = findOnPath("Xvfb");
        const std::optional<std::string> xdotool = findOnPath("xdotool");
        if (!xvfb || !xdotool) {
            GTEST_SKIP() << "Xvfb and xdotool are needed to drive the real window";
        }
        binary_ = *binary;
        xdotool_ = *xdotool;
        display_ = std::make_unique<VirtualDisplay>(*xvfb);
        if (display_->name().empty()) {
            GTEST_SKIP() << "the virtual X display did not start";
        }
        // The process number and the test's name keep tests that run side by side out of each
        // other's folders.
        scratch_ = std::filesystem::temp_directory_path() /
                   ("tidewell_printer_" + std::to_string(::getpid()) + "_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(scratch_);
    }

    void TearDown() override {
        // The program has to be gone before its folder is removed, since its error file and
        // perhaps its printer file are in there. The folder's name is still empty after a skip.
        tidewell_.reset();
        if (!scratch_.empty()) {
            std::filesystem::remove_all(scratch_);
        }
    }

    std::vector<std::string> displayEnv() const {
        // These are added to the inherited environment. The dummy driver needs no sound device,
        // and without leak detection a leak report can't change the exit status that the tests
        // check.
        return {"DISPLAY=" + display_->name(), "SDL_AUDIODRIVER=dummy",
                "ASAN_OPTIONS=detect_leaks=0"};
    }

    // Runs xdotool to its end (at most a few seconds) and returns what it printed.
    std::string xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), xdotool_);
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            return {};
        }
        Child tool(args, displayEnv(), Streams{fds[1], -1, -1});
        ::close(fds[1]);
        const std::string out = readLines(fds[0], 1, 5s);
        ::close(fds[0]);
        if (!tool.waitFor(5s)) {
            // The tool's path was put in front, so args.at(1) is the xdotool command.
            ADD_FAILURE() << "xdotool " << args.at(1) << " did not end";
        }
        return out;
    }

    // Starts Tidewell and waits for its window to take the keyboard.
    bool start(const std::vector<std::string>& options, int stdoutFd) {
        std::vector<std::string> args{binary_};
        args.insert(args.end(), options.begin(), options.end());
        // Standard error goes to a file so that it can be read after the program has ended, and
        // while it runs for failure messages.
        errPath_ = (scratch_ / "stderr.txt").string();
        const int errFd = ::open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        tidewell_ = std::make_unique<Child>(args, displayEnv(), Streams{stdoutFd, errFd, -1});
        ::close(errFd);
        const auto deadline = Clock::now() + 20s;
        std::string window;
        while (window.empty() && Clock::now() < deadline) {
            window = xdotool({"search", "--name", "^Tidewell$"});
            // A program that has already ended will never show a window, so there is no need to
            // wait out the 20 seconds.
            if (tidewell_->waitFor(0ms)) {
                return false;
            }
            if (window.empty()) {
                std::this_thread::sleep_for(100ms);
            }
        }
        if (window.empty()) {
            return false;
        }
        // The search prints one window number per line; the first is used.
        window = window.substr(0, window.find('\n'));
        // Time to reach the year prompt; keys typed earlier would wait in the queue anyway.
        std::this_thread::sleep_for(1s);
        xdotool({"windowfocus", "--sync", window});
        return true;
    }

    void type(const std::string& text) {
        xdotool({"type", "--delay", "60", text});
        std::this_thread::sleep_for(150ms);
    }
    void enter() {
        xdotool({"key", "Return"});
        std::this_thread::sleep_for(200ms);
    }
    void answer(const std::string& text) {
        type(text);
        enter();
    }
    void typeDate(const tidewell_test::CivilDate& date) {
        answer(std::to_string(date.year));
        answer(std::to_string(date.month));
        answer(std::to_string(date.day));
        std::this_thread::sleep_for(300ms);
    }
    // P and the answer to the question.
    void printFullMoons(int count) {
        // P acts without Return; the pause lets the question appear before the count is typed.
        type("p");
        std::this_thread::sleep_for(300ms);
        answer(std::to_string(count));
    }

    std::string standardError() const { return fileText(errPath_); }

    std::string binary_;
    std::string xdotool_;
    std::unique_ptr<VirtualDisplay> display_;
    std::filesystem::path scratch_;
    std::string errPath_;
    std::unique_ptr<Child> tidewell_;
};

const tidewell_test::CivilDate march1st1990{1990, 3, 1};

std::vector<std::string> expectedLines(int count) {
    std::vector<std::string> lines;
    tidewell_test::CivilDate date = march1st1990;
    for (int line = 0; line < count; ++line) {
        // The date moves on before its line is made, and each step starts from the last one's
        // result, so 1 March itself is the starting point and not a line of the list.
        date = tidewell_test::afterNextFullMoon(date);
        lines.push_back(tidewell_test::referenceListLine(date) + "\n");
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
    }
    return text;
}

TEST_F(PrinterThroughTheWindow, PrinterFileGetsTheListAppended) {
    const std::string printerPath = (scratch_ / "list.txt").string();
    // The temporary stream closes at the end of this statement, so the line is in the file before
    // the program opens it.
    std::ofstream(printerPath) << "an earlier line\n";
    ASSERT_TRUE(start({"--printer", printerPath}, -1)) << standardError();
    typeDate(march1st1990);
    printFullMoons(3);
    const std::string expected = "an earlier line\n" + joined(expectedLines(3));
    const auto deadline = Clock::now() + 20s;
    // The list may arrive piece by piece, so the whole text is compared until it matches or time
    // runs out.
    while (fileText(printerPath) != expected && Clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(fileText(printerPath), expected);
    type("q");
    const std::optional<int> status = tidewell_->waitFor(30s);
    ASSERT_TRUE(status) << "Tidewell did not end after q";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0) << standardError();
}

TEST_F(PrinterThroughTheWindow, FullDeviceEndsWithDeviceFault) {
    // Writing to this device fails as if the disk were full, which makes standard output a printer
    // that can't print.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) {
        GTEST_SKIP() << "no /dev/full";
    }
    const bool started = start({}, full);
    ::close(full);
    ASSERT_TRUE(started) << standardError();
    typeDate(march1st1990);
    printFullMoons(2);
    const std::optional<int> status = tidewell_->waitFor(20s);
    ASSERT_TRUE(status) << "Tidewell went on after the printer failed";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_NE(WEXITSTATUS(*status), 0);
    EXPECT_NE(standardError().find("Device fault"), std::string::npos) << standardError();
}

TEST_F(PrinterThroughTheWindow, ClosedPipeEndsWithDeviceFaultAfterTheEarlierLines) {
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    const bool started = start({}, fds[1]);
    ::close(fds[1]);
    ASSERT_TRUE(started) << standardError();
    typeDate(march1st1990);
    printFullMoons(2);
    // The test holds no write end any more, so if the program dies early this read ends at once
    // with too few lines.
    EXPECT_EQ(readLines(fds[0], 2, 20s), joined(expectedLines(2)));
    // The reader goes away; the next list cannot be printed.
    ::close(fds[0]);
    // The program must still be running here, or its end below would not be the answer to the
    // second list.
    ASSERT_FALSE(tidewell_->waitFor(0ms)) << standardError();
    printFullMoons(1);
    const std::optional<int> status = tidewell_->waitFor(20s);
    ASSERT_TRUE(status) << "Tidewell went on after the printer failed";
    // Writing to a pipe without a reader raises SIGPIPE, which by default kills the writer. A
    // normal exit is demanded, so death by that signal fails the test.
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_NE(WEXITSTATUS(*status), 0);
    EXPECT_NE(standardError().find("Device fault"), std::string::npos) << standardError();
}

}  // namespace
