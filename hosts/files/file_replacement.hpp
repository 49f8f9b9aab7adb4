// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "hosts/files/write_result.hpp"

namespace hosts {

// A picture file written whole or not at all, without harm to what the path names.
// - A regular file, or a path where nothing is yet: the bytes go to a new temporary file beside
//   it, which takes the file's name only once everything is written and on the disk, so a
//   reader never sees half a file and a failure or a stop leaves an earlier file as it was.  The
//   new file keeps the earlier one's mode, owner and group.  One whose owner and group the
//   process may not set (another user's file in a shared folder) is written in place instead,
//   once the picture is whole, as a shell's redirection writes it.
// - A file the user may not write is refused (EACCES), as a shell's redirection refuses it.
// - A file with more than one link, or in a folder where no file can be made, is written in
//   place once the picture is whole, so that every link shows the new picture.
// - A symbolic link: the file it leads to is so replaced, and the link stays.
// - "-", /dev/stdout, /dev/fd/N and /proc/self/fd/N: the bytes go into the descriptor that is
//   already open, where it stands, as into standard output.  /dev/stdin, /dev/fd/0 and the
//   like name an input and are refused, whatever standard input was opened on.
// - Anything else that is there (a character device, a FIFO): the bytes are written straight
//   into it; the wait for a FIFO's reader gives way to a stop.  A directory (EISDIR) and a socket
//   are refused.
class FileReplacement {
  public:
    // Opens the path at once, so that one that cannot be written is found before any work is
    // done; the failure is cannotOpen.
    static WriteResultOf<std::unique_ptr<FileReplacement>> open(std::string path);
    // Removes the temporary file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes the bytes and, for a replacement, gives the temporary file the path's name; the
    // failure when that fails (a full disk, a file-size limit, a reader gone) or a stop signal
    // came first, with no temporary file left behind.
    WriteResult commit(std::span<const std::uint8_t> bytes);

    const std::string& path() const { return path_; }

  private:
    enum class Way { temporaryFile, inPlace, straight };

    explicit FileReplacement(std::string path);
    WriteResult openTarget();
    // earlier: the file that the new one replaces, nullptr for none.
    WriteResult openTemporaryBeside(const std::string& target, const struct stat* earlier);
    WriteResult openInPlace(const std::string& target);
    WriteResult openStraight(int flags);
    WriteResult openFifo();
    WriteResult finish();
    WriteFailure failure(int error, WriteFailure::Kind kind) const;
    // A path that cannot be written for what it is, with the reason told.
    WriteFailure refusal(std::string why) const;
    void discard();

    std::string path_;
    std::string target_;         // the file a rename replaces, its links followed
    std::string temporaryPath_;  // empty unless the bytes go to a temporary file
    Way way_ = Way::straight;
    int fd_ = -1;
    bool ownsFd_ = true;  // false for a descriptor that was open already
};

}  // namespace hosts
