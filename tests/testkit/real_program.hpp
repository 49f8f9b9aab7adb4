// SPDX-License-Identifier: MIT
#pragma once

// Running the real programs: started processes, a private virtual X display and a program's
// window driven by xdotool.  Every wait is for a condition and has a time limit, so a test
// neither sleeps for fixed times nor hangs; every process started here is ended with its test.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testkit {

// Checks the condition every few milliseconds until it holds or the limit has passed; true
// when it held.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

// The path of an executable found on PATH.
std::optional<std::string> findOnPath(const std::string& name);
// The path of a program of this build (in the directory TIDEWELL_BINARY_DIR names).
std::optional<std::string> builtProgram(const std::string& name);

// A started process whose standard output and standard error are collected; its standard input
// is /dev/null unless the command names a file.  When it goes out of scope it is ended, with all it
// started, and reaped.
class Process {
  public:
    struct Command {
        std::vector<std::string> args;      // args[0] is the path of the program
        std::vector<std::string> env;       // NAME=value settings added to the environment
        std::vector<std::string> unset{};   // names taken out of the environment
        std::string folder{};               // the working directory; empty: the test's own
        std::string inputPath{};            // standard input; empty: /dev/null
        long long fileSizeLimitBytes = -1;  // as `ulimit -f` sets it for the process; -1: none
        std::vector<int> ignoredSignals{};  // ignored when it starts, as under `trap '' INT`
        // Blocked and already sent when it starts, so that they come the moment it lets them
        // through, lowest number first.
        std::vector<int> pendingSignals{};
    };

    explicit Process(const Command& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void sendSignal(int signal) const;
    // The wait status once the process has ended within the limit, nullopt while it runs.
    std::optional<int> waitForEnd(std::chrono::milliseconds limit);
    bool hasEnded() { return waitForEnd(std::chrono::milliseconds(0)).has_value(); }
    // Waits until it has used no CPU time for the quiet time, so that it sleeps in a wait of
    // its own; false when it did not settle within the limit or has ended.
    bool waitUntilIdle(std::chrono::milliseconds quiet, std::chrono::milliseconds limit);
    // Asks it to end (SIGTERM), and makes it end (SIGKILL) if it has not within two seconds.
    void end();

    // What it has written so far.
    const std::string& standardOutput();
    const std::string& standardError();

  private:
    void collectOutput(int waitMs);
    // The CPU time all its threads have used, in clock ticks; nullopt once it has ended.
    std::optional<long long> cpuTicks();

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
    std::optional<int> status_;
};

// A private X server for the length of a test, numbered by itself.
class VirtualDisplay {
  public:
    explicit VirtualDisplay(const std::string& xvfbPath);
    // ":N", or empty when the server did not start.
    const std::string& name() const { return name_; }

  private:
    std::unique_ptr<Process> server_;
    std::string name_;
};

// A virtual display started for a test, or none and why not (no Xvfb, or it did not start).
struct StartedDisplay {
    std::unique_ptr<VirtualDisplay> display;
    std::string whyNot;
};
StartedDisplay startVirtualDisplay();
// Makes the windows of this process, and of the children it starts, open on the display,
// without sound and without trying Wayland.
void openWindowsOn(const VirtualDisplay& display);

// A program running in its window on a virtual display, typed into with xdotool.
class ProgramWindow {
  public:
    // Starts the program with the options, without sound and with the NAME=value settings of
    // env added to its environment, and waits until its window, titled title, is shown and has
    // the keyboard.
    ProgramWindow(const VirtualDisplay& display, const std::string& xdotoolPath,
                  const std::string& programPath, const std::string& title,
                  const std::vector<std::string>& options,
                  const std::vector<std::string>& env = {});

    // Whether the window came up and took the keyboard.
    bool isReady() const { return !window_.empty(); }
    Process& process() { return *program_; }

    // Types text, a line end as Return, and presses keys by their X names ("Escape").
    void type(const std::string& text);
    void press(const std::string& keyName);
    // Asks the window to close, as a window manager does when its close button is clicked.
    void close();

  private:
    // Runs xdotool to its end and returns what it printed.
    std::string xdotool(const std::vector<std::string>& args);
    std::vector<std::string> environment() const;

    std::string display_;
    std::string xdotoolPath_;
    std::unique_ptr<Process> program_;
    std::string window_;  // the window's X id, empty until it is shown and focused
};

}  // namespace testkit
