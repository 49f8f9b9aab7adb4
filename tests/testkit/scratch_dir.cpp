// SPDX-License-Identifier: MIT
#include "testkit/scratch_dir.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

namespace testkit {

// Gives a test an empty folder and lists folders in sorted order. The constructor joins the
// process id, the running test's name and the purpose, so test processes running side by side use
// different folders, and clears leftovers under that name before creating it. Two live objects
// with the same purpose in one test would share, and clear, one folder.
ScratchDir::ScratchDir(std::string_view purpose) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "tidewell-test-" + std::to_string(::getpid());
    if (test != nullptr) {
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    }
    if (!purpose.empty()) {
        name.append("-").append(purpose);
    }
    // Parameterised test names hold slashes.
    std::replace(name.begin(), name.end(), '/', '_');
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchDir::fileNames() const {
    return namesIn(path_);
}

std::vector<std::string> ScratchDir::namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator promises no order, so tests could not compare the list without this.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testkit
