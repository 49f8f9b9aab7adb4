#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace console {

// A picture file written whole or not at all, without harm to what the path names.
// - A regular file, or a path where nothing is yet: the bytes go to a new temporary file beside
//   it, which takes the file's name only once everything is written, so a reader never sees
//   half a file and a failure leaves an earlier file as it was.
// - A symbolic link: the file it leads to is so replaced, and the link stays.
// - Anything else that is there (a character device, a FIFO, a socket), and "-" for standard
//   output: the bytes are written straight into it, with no temporary file and no rename.
// - A directory is refused (EISDIR).
// The file is opened at once, so that a path that cannot be written is found before any work
// is done.
class FileReplacement {
  public:
    // Throws std::system_error when the path cannot be written.
    explicit FileReplacement(std::string path);
    // Removes the temporary file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes the bytes and, for a replacement, renames the temporary file to the path; throws
    // std::system_error when that fails (a full disk, a file-size limit, a reader gone), leaving
    // no temporary file behind.
    void commit(std::span<const std::uint8_t> bytes);

    const std::string& path() const { return path_; }

  private:
    void openTemporaryBeside(const std::string& target);
    void openStraight();
    void discard();

    std::string path_;
    std::string target_;         // the file a rename replaces, its links followed
    std::string temporaryPath_;  // empty when the bytes go straight into the path
    int fd_ = -1;
    bool ownsFd_ = true;  // false for standard output
};

}  // namespace console
