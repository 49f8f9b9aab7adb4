// SPDX-License-Identifier: MIT
#include "hosts/files/standard_descriptors.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace hosts {
namespace {

bool isClosed(int fd) {
    return fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

// open() takes the lowest free number, which is fd when the ones below it are open; dup2
// covers the case where they are not.
void openOnDevNull(int fd) {
    const int opened = open("/dev/null", O_RDONLY);
    if (opened == -1 || opened == fd) {
        return;
    }
    dup2(opened, fd);
    close(opened);
}

}  // namespace

void openClosedStandardDescriptors() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (isClosed(fd)) {
            openOnDevNull(fd);
        }
    }
}

}  // namespace hosts
