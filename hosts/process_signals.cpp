/*
 * Makes the process ignore two write-failure signals.
 */
#include "hosts/process_signals.hpp"

#include <csignal>

namespace console {

void setProcessSignalDispositions() {
    // Ignored dispositions also survive exec into child programs.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace console
