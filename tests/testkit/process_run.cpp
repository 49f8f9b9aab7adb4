/*
 * Runs a program as a child process with its standard streams on temporary files, and gives tests
 * a fixture for it. The input is written out before the fork, and the output is read back only
 * after the child has ended, so a child that writes a lot never blocks on a full pipe. The parent
 * polls for the end and kills the child once the time is up. In the fixture, SetUp has to find the
 * program first, since each run puts the found path in front of its arguments.
 */
#include "testkit/process_run.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

namespace testkit {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// An unnamed temporary file: nothing is left behind, whatever happens to the test.
File temporaryFile() {
    return File(std::tmpfile(), &std::fclose);
}

// The rewind is needed because the child shares the file offset, which its writes have left at the
// end.
std::string contents(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, got);
    }
    return text;
}

[[noreturn]] void runChild(const std::vector<std::string>& args,
                           const std::filesystem::path& folder, int in, int out, int err) {
    ::setpgid(0, 0);
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // A folder that cannot be entered gives exit code 126 and a program that cannot be started
    // gives 127; the caller sees both as ordinary exit codes.
    if (::chdir(folder.c_str()) != 0) {
        ::_exit(126);
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

}  // namespace

ProcessResult runProcess(const std::vector<std::string>& args, const std::string& input,
                         const std::filesystem::path& folder, std::chrono::milliseconds limit) {
    ProcessResult result;
    const File in = temporaryFile();
    const File out = temporaryFile();
    const File err = temporaryFile();
    // Without the files nothing is started, and the result looks like that of a run that hit its
    // limit.
    if (!in || !out || !err) {
        return result;
    }
    std::fwrite(input.data(), 1, input.size(), in.get());
    std::fflush(in.get());
    // The child reads from the shared offset, so without this it would start at the end of the
    // input.
    std::rewind(in.get());
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        runChild(args, folder, ::fileno(in.get()), ::fileno(out.get()), ::fileno(err.get()));
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The output of a killed run is not read: out and err stay empty.
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    result.ended = true;
    // A program ended by a signal has ended true and exitCode -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = contents(out.get());
    result.err = contents(err.get());
    return result;
}

std::optional<std::string> builtProgram(const std::string& name) {
    const char* dir = std::getenv("TIDEWELL_BINARY_DIR");
    if (dir == nullptr) {
        return std::nullopt;
    }
    const std::string path = std::string(dir) + "/" + name;
    if (::access(path.c_str(), X_OK) != 0) {
        return std::nullopt;
    }
    return path;
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BuiltProgramTest::SetUp() {
    const std::optional<std::string> binary = builtProgram(name_);
    if (!binary) {
        GTEST_SKIP() << "no " << name_ << " binary in TIDEWELL_BINARY_DIR";
    }
    binary_ = *binary;
}

ProcessResult BuiltProgramTest::run(std::vector<std::string> args, const std::string& input) {
    args.insert(args.begin(), binary_);
    ProcessResult result = runProcess(args, input, dir.path());
    EXPECT_TRUE(result.ended) << name_ << " did not end";
    return result;
}

}  // namespace testkit
