// SPDX-License-Identifier: MIT
#include "testkit/real_program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>

// Last: its macros (None, Status, True, ...) would clash with names in the headers above.
#include <X11/Xlib.h>

// Starts real programs as child processes, collects their output while waiting for them, and
// drives their windows on a virtual X display. Process is the base: it forks with pipes on the
// child's standard output and error, and its waits empty those pipes as they go. VirtualDisplay
// keeps an X server running in a Process, and ProgramWindow runs a program on that display and
// sends it keys through short xdotool processes. A Process that is destroyed while its program
// still runs ends the program's whole process group, so the objects must live as long as what they
// started.
extern char** environ;

namespace testkit {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often a wait looks at its condition.
constexpr milliseconds waitTick{10};
// The longest rest of waitForEnd between two looks at the child; output wakes it sooner.
constexpr int outputTickMs = 20;
// How long a process group has to go after SIGTERM before end() sends SIGKILL.
constexpr milliseconds endingTime{2000};
constexpr milliseconds windowTime{20000};
constexpr milliseconds toolTime{10000};

// The process's environment with the settings added, as execve takes it; made before fork, so
// that the child only has to call execve.
class Environment {
  public:
    // The pointers lead into settings_ and into the test's own environ, so neither may change
    // before execve has read them. The settings are copied first, which keeps them valid whatever
    // the caller does with its vector.
    Environment(const std::vector<std::string>& settings, const std::vector<std::string>& unset)
        : settings_(settings), unset_(unset) {
        for (const std::string& setting : settings_) {
            pointers_.push_back(const_cast<char*>(setting.c_str()));
        }
        for (char** variable = environ; *variable != nullptr; ++variable) {
            if (!overridden(*variable)) {
                pointers_.push_back(*variable);
            }
        }
        pointers_.push_back(nullptr);
    }
    char** data() { return pointers_.data(); }

  private:
    bool overridden(const std::string& variable) const {
        // The name keeps its "=", so that only whole names match. With the setting "TZ=UTC" an
        // inherited "TZ=CET" gives "TZ=" and is dropped, while "TZDIR=/x" gives "TZDIR=" and
        // stays.
        const std::string name = variable.substr(0, variable.find('=') + 1);
        for (const std::string& setting : settings_) {
            if (setting.starts_with(name)) {
                return true;
            }
        }
        for (const std::string& taken : unset_) {
            if (name == taken + "=") {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> settings_;
    std::vector<std::string> unset_;
    std::vector<char*> pointers_;
};

// The pointers borrow the strings of args, which must outlive them unchanged. The null pointer at
// the end is how execve finds the last argument.
std::vector<char*> argumentPointers(const std::vector<std::string>& args) {
    std::vector<char*> pointers;
    for (const std::string& arg : args) {
        pointers.push_back(const_cast<char*>(arg.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Reads what the descriptor holds now; closes it and sets it to -1 at its end.
void readAvailable(int& fd, std::string& into) {
    std::array<char, 4096> buffer{};
    for (;;) {
        // Needs a non-blocking descriptor: the loop goes on until read has nothing more to give,
        // and would otherwise hang there while the program is still running.
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got > 0) {
            into.append(buffer.data(), static_cast<std::size_t>(got));
            continue;
        }
        // A read of 0 bytes means that every write end is closed. EAGAIN and EINTR only mean
        // nothing for now, so the descriptor stays open for the next call.
        if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            ::close(fd);
            fd = -1;
        }
        return;
    }
}

}  // namespace

bool waitUntil(const std::function<bool()>& condition, milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        // The condition comes before the deadline, so it is tested at least once even with a limit
        // of zero, and once more after the last sleep.
        if (condition()) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(waitTick);
    }
}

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

std::optional<std::string> builtProgram(const std::string& name) {
    const char* dir = std::getenv("TIDEWELL_BINARY_DIR");
    // A missing variable and a missing program give the same answer, which lets BuiltProgramTest
    // skip in both cases.
    if (dir == nullptr) {
        return std::nullopt;
    }
    const std::string program = std::string(dir) + "/" + name;
    if (::access(program.c_str(), X_OK) != 0) {
        return std::nullopt;
    }
    return program;
}

Process::Process(const Command& command) {
    std::array<int, 2> out{-1, -1};
    std::array<int, 2> err{-1, -1};
    // O_CLOEXEC keeps these ends out of other programs the test starts; a write end held there
    // would keep the pipe from ever reaching its end. The copies that dup2 makes in the child do
    // not carry the flag.
    if (::pipe2(out.data(), O_CLOEXEC) != 0 || ::pipe2(err.data(), O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for " << command.args.at(0);
        return;
    }
    // Only the test's ends wait for nothing; the process writes as to any pipe.
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    ::fcntl(err[0], F_SETFL, O_NONBLOCK);
    Environment environment(command.env, command.unset);
    std::vector<char*> args = argumentPointers(command.args);
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    // Opened before the fork, so a relative inputPath counts from the test's folder and not from
    // command.folder. Without a path the program reads an empty input from /dev/null.
    const int input = command.inputPath.empty()
                          ? devNull
                          : ::open(command.inputPath.c_str(), O_RDONLY | O_CLOEXEC);
    // The child has only the forking thread, and a lock held by another thread would stay held in
    // it. So it allocates nothing and uses what was prepared above. A failed fork leaves -1 in
    // pid_, which the later methods test for before they signal.
    pid_ = ::fork();
    if (pid_ == 0) {
        // Its own process group, so that ending it ends all it started.
        ::setpgid(0, 0);
        // This precedes execve, so a relative program path counts from the new folder. An exit
        // code of 126 means that the folder could not be entered, 127 that the program could not
        // be started. _exit leaves the test's copied buffers and exit handlers alone.
        if (!command.folder.empty() && ::chdir(command.folder.c_str()) != 0) {
            ::_exit(126);
        }
        if (command.fileSizeLimitBytes >= 0) {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit changes; the hard one is kept as getrlimit gave it. A negative
            // fileSizeLimitBytes sets no limit, while 0 is a real one.
            limit.rlim_cur = static_cast<rlim_t>(command.fileSizeLimitBytes);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        // An ignored signal stays ignored across execve, whereas a handler would be reset to the
        // default.
        for (const int signal : command.ignoredSignals) {
            ::signal(signal, SIG_IGN);
        }
        sigset_t pending;
        sigemptyset(&pending);
        for (const int signal : command.pendingSignals) {
            sigaddset(&pending, signal);
        }
        ::sigprocmask(SIG_BLOCK, &pending, nullptr);
        // Blocked above, the signals stay pending, and both the mask and the pending signals
        // survive execve. The program therefore starts with them waiting; unblocked, they would
        // strike the child before it became the program.
        for (const int signal : command.pendingSignals) {
            ::kill(::getpid(), signal);
        }
        ::dup2(input, STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::execve(args[0], args.data(), environment.data());
        ::_exit(127);
    }
    // Parent and child both set the group, as either may run first; end() can then signal the
    // group right away.
    if (pid_ > 0) {
        ::setpgid(pid_, pid_);
    }
    if (input != devNull && input >= 0) {
        ::close(input);
    }
    ::close(devNull);
    ::close(out[1]);
    ::close(err[1]);
    // The test's copies of the write ends are closed by now. Were they open, reading would never
    // come to an end after the program is gone.
    outFd_ = out[0];
    errFd_ = err[0];
}

Process::~Process() {
    end();
    for (const int fd : {outFd_, errFd_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void Process::sendSignal(int signal) const {
    // Once status_ is set the child has been reaped and its number may belong to another process.
    // Unlike end(), this reaches the program alone and not its group.
    if (pid_ > 0 && !status_) {
        ::kill(pid_, signal);
    }
}

// Returns the raw status of waitpid, or nullopt when the program still runs at the limit. The
// status is kept, because a child can be reaped only once, so later calls return it at once.
std::optional<int> Process::waitForEnd(milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (pid_ > 0 && !status_) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
            break;
        }
        if (Clock::now() >= deadline) {
            break;
        }
        // Emptying the pipes while waiting is needed: a program that has filled one blocks in its
        // write and would never end.
        collectOutput(outputTickMs);
    }
    collectOutput(0);
    return status_;
}

void Process::end() {
    if (pid_ <= 0 || status_) {
        return;
    }
    ::kill(-pid_, SIGTERM);
    // SIGKILL cannot be caught or ignored, so the wait after it may block without a limit.
    if (!waitForEnd(endingTime)) {
        ::kill(-pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        status_ = status;
    }
}

bool Process::waitUntilIdle(milliseconds quiet, milliseconds limit) {
    std::optional<long long> ticks = cpuTicks();
    auto quietSince = Clock::now();
    return waitUntil(
               [&] {
                   const std::optional<long long> now = cpuTicks();
                   if (!now) {
                       return false;
                   }
                   // Any processor time used starts the quiet period again. With quiet at 200 ms
                   // and a tick counted at 100 ms, the earliest success is at 300 ms. A program
                   // that has ended gives no ticks and never counts as idle.
                   if (now != ticks) {
                       ticks = now;
                       quietSince = Clock::now();
                   }
                   return Clock::now() - quietSince >= quiet;
               },
               limit) &&
           !hasEnded();
}

// Fields 14 and 15 of /proc/PID/stat, user and system time; the name in field 2 may hold
// blanks, so the fields are counted from the ")" that ends it.
std::optional<long long> Process::cpuTicks() {
    if (pid_ <= 0 || hasEnded()) {
        return std::nullopt;
    }
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string skipped;
    // The text after the ")" begins with field 3, so eleven words, fields 3 to 13, are passed over
    // and the next two reads are fields 14 and 15.
    for (int field = 3; field < 14; ++field) {
        fields >> skipped;
    }
    long long userTicks = 0;
    long long systemTicks = 0;
    if (!(fields >> userTicks >> systemTicks)) {
        return std::nullopt;
    }
    return userTicks + systemTicks;
}

// The reference is to the growing buffer, so later calls can change what it shows; a caller that
// wants a fixed state copies it.
const std::string& Process::standardOutput() {
    collectOutput(0);
    return out_;
}

const std::string& Process::standardError() {
    collectOutput(0);
    return err_;
}

// Waits up to waitMs for output, then reads all there is.
void Process::collectOutput(int waitMs) {
    std::array<pollfd, 2> fds{pollfd{outFd_, POLLIN, 0}, pollfd{errFd_, POLLIN, 0}};
    // With both pipes at their end there is nothing to poll, but the sleep still keeps the loop of
    // waitForEnd from spinning. A single closed pipe is -1, which poll passes over.
    if (outFd_ < 0 && errFd_ < 0) {
        std::this_thread::sleep_for(milliseconds(waitMs));
        return;
    }
    ::poll(fds.data(), fds.size(), waitMs);
    if (outFd_ >= 0) {
        readAvailable(outFd_, out_);
    }
    if (errFd_ >= 0) {
        readAvailable(errFd_, err_);
    }
}

VirtualDisplay::VirtualDisplay(const std::string& xvfbPath)
    : server_(std::make_unique<Process>(Process::Command{
          {xvfbPath, "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {}})) {
    // The server writes its display number on standard output once it takes clients.
    const bool numbered = waitUntil(
        [this] {
            return server_->standardOutput().find('\n') != std::string::npos || server_->hasEnded();
        },
        windowTime);
    const std::string& out = server_->standardOutput();
    // Waiting for the line end avoids taking half a number: "99\n" becomes ":99". If the server
    // ended or the time ran out, name_ stays empty, and startVirtualDisplay reports that.
    if (numbered && out.find('\n') != std::string::npos) {
        name_ = std::string(":").append(out, 0, out.find('\n'));
    }
}

StartedDisplay startVirtualDisplay() {
    const std::optional<std::string> xvfb = findOnPath("Xvfb");
    if (!xvfb) {
        return {nullptr, "Xvfb is needed for an X display"};
    }
    auto display = std::make_unique<VirtualDisplay>(*xvfb);
    if (display->name().empty()) {
        return {nullptr, "the virtual X display did not start"};
    }
    return {std::move(display), {}};
}

// Changes the environment of the test process itself, so it has to come before the test opens a
// window. Processes started later inherit the settings too.
void openWindowsOn(const VirtualDisplay& display) {
    ::setenv("DISPLAY", display.name().c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::unsetenv("WAYLAND_DISPLAY");
}

ProgramWindow::ProgramWindow(const VirtualDisplay& display, const std::string& xdotoolPath,
                             const std::string& programPath, const std::string& title,
                             const std::vector<std::string>& options,
                             const std::vector<std::string>& env)
    : display_(display.name()), xdotoolPath_(xdotoolPath) {
    std::vector<std::string> args{programPath};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<std::string> programEnv = environment();
    programEnv.insert(programEnv.end(), env.begin(), env.end());
    program_ = std::make_unique<Process>(Process::Command{args, programEnv});

    // The title is put into a regular expression, so characters such as "(" or "." keep their
    // special meaning there. With --sync the search waits for the window, and it is ended with
    // this object if none comes.
    Process search(Process::Command{
        {xdotoolPath_, "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"},
        environment()});
    waitUntil([&] { return search.hasEnded() || program_->hasEnded(); }, windowTime);
    const std::string found = search.standardOutput();
    // Returning here leaves window_ unset, so a window_ with a number means that the window was
    // found and given the focus.
    if (program_->hasEnded() || found.find('\n') == std::string::npos) {
        return;
    }
    const std::string window = found.substr(0, found.find('\n'));
    // type and press name no window, so their keys go to whichever one has the focus.
    xdotool({"windowfocus", "--sync", window});
    window_ = window;
}

std::vector<std::string> ProgramWindow::environment() const {
    return {"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
}

std::string ProgramWindow::xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> words{xdotoolPath_};
    words.insert(words.end(), args.begin(), args.end());
    Process tool(Process::Command{words, environment()});
    // Waiting for each call keeps the keys in the order in which the test sends them.
    if (!tool.waitForEnd(toolTime)) {
        ADD_FAILURE() << "xdotool " << args.at(0) << " did not end";
    }
    return tool.standardOutput();
}

void ProgramWindow::type(const std::string& text) {
    // xdotool types a line end as nothing, so each one is a press of Return.
    std::string_view rest = text;
    for (;;) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (!line.empty()) {
            // The "--" keeps a line that starts with "-" from being read as an option.
            xdotool({"type", "--", std::string(line)});
        }
        if (end == std::string_view::npos) {
            return;
        }
        press("Return");
        // Takes the line and its end away, so "ab\n\ncd" is typed as ab, Return, Return, cd.
        rest.remove_prefix(end + 1);
    }
}

void ProgramWindow::press(const std::string& keyName) {
    xdotool({"key", keyName});
}

// Asks the program to close, as a window manager does for its close button, so the program can
// still react in its own way. Call it only after the constructor has found the window, as the
// number is read from window_.
void ProgramWindow::close() {
    Display* x = XOpenDisplay(display_.c_str());
    if (x == nullptr) {
        ADD_FAILURE() << "cannot open the display " << display_;
        return;
    }
    const auto window = static_cast<Window>(std::stoul(window_));
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask the event goes to the client that created the window. XCloseDisplay then
    // sends out what is still queued.
    XSendEvent(x, window, False, NoEventMask, &event);
    XCloseDisplay(x);
}

}  // namespace testkit
