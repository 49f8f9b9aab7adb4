// SPDX-License-Identifier: MIT
#pragma once

namespace hosts {

// Opens standard input, output and error on /dev/null where they are closed, so that no file
// the program opens later (the window's connection, the signal pipe) takes their numbers and
// gets what was meant for them.  Output is opened for reading only: a mode that writes to a
// closed standard output then fails as a write that cannot be made, rather than writing into
// nothing.  Called first, before anything else is opened.
void openClosedStandardDescriptors();

}  // namespace hosts
