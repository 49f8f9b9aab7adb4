// SPDX-License-Identifier: MIT
#include "hosts/files/terminal_target.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace hosts {

bool leadsToATerminal(std::string_view fileName) {
    if (fileName == "-") {
        return isatty(STDOUT_FILENO) == 1;
    }
    const std::string path(fileName);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISCHR(status.st_mode)) {
        return false;
    }
    // Only an open descriptor tells a terminal from another character device.  Opening it
    // neither waits nor makes it the process's controlling terminal.
    const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool terminal = isatty(fd) == 1;
    close(fd);
    return terminal;
}

}  // namespace hosts
