#pragma once

namespace console {

// What a signal does to the whole process, set once at the start of each program's main: a
// reader that went away (SIGPIPE) and a file-size limit (SIGXFSZ) must show as failed writes
// (EPIPE, EFBIG) that the program reports, not end it before it can say so or cut a line short.
void setProcessSignalDispositions();

}  // namespace console
