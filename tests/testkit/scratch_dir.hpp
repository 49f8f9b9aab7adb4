// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

// An empty folder of the test's own under the temporary directory, removed with everything in
// it when the test ends.
class ScratchDir {
  public:
    // A purpose tells apart the folders of one test.
    explicit ScratchDir(std::string_view purpose = "");
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // The names of the files in the folder, sorted.
    std::vector<std::string> fileNames() const;
    // The names of the files in any folder, sorted.
    static std::vector<std::string> namesIn(const std::filesystem::path& folder);

  private:
    std::filesystem::path path_;
};

}  // namespace testkit
