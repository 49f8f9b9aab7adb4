#pragma once

#include <cstddef>

namespace console {

// Writes size bytes to the file descriptor, going on after a short or an interrupted write;
// returns how many went out, fewer than size only when a write failed (errno then says why).
std::size_t writeAll(int fd, const void* data, std::size_t size);

}  // namespace console
