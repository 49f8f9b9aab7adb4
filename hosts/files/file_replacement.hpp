#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace console {

// A file written whole or not at all.  The bytes go to a new temporary file beside it, which
// takes the file's name only once everything is written, so a reader never sees half a file
// and a failure leaves an earlier file as it was.  The temporary file is created at once, so
// that a folder that cannot be written is found before any work is done.
class FileReplacement {
  public:
    // Throws std::system_error when no file can be created beside path.
    explicit FileReplacement(std::string path);
    // Removes the temporary file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes the bytes and renames the temporary file to the path; throws std::system_error
    // when that fails, leaving no temporary file behind.
    void commit(std::span<const std::uint8_t> bytes);

    const std::string& path() const { return path_; }

  private:
    void discard();

    std::string path_;
    std::string temporaryPath_;
    int fd_ = -1;
};

}  // namespace console
