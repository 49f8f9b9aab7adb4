// SPDX-License-Identifier: MIT
#include "hosts/files/file_replacement.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "testkit/built_program.hpp"
#include "testkit/scratch_dir.hpp"

namespace {

using hosts::FileReplacement;

std::unique_ptr<FileReplacement> opened(const std::filesystem::path& path) {
    hosts::WriteResultOf<std::unique_ptr<FileReplacement>> file =
        FileReplacement::open(path.string());
    EXPECT_TRUE(file.ok()) << path;
    return file ? std::move(file.value()) : nullptr;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(FileReplacement, CommitLeavesExactlyTheFile) {
    testkit::ScratchDir dir;
    const std::filesystem::path path = dir / "chart.png";
    EXPECT_TRUE(opened(path)->commit(bytesOf("whole picture")));
    EXPECT_EQ(testkit::fileText(path), "whole picture");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"chart.png"});
}

TEST(FileReplacement, AnEarlierFileStaysUntilTheCommit) {
    testkit::ScratchDir dir;
    const std::filesystem::path path = dir / "chart.png";
    std::ofstream(path) << "earlier";
    {
        const std::unique_ptr<FileReplacement> file = opened(path);
        EXPECT_EQ(testkit::fileText(path), "earlier");
        EXPECT_TRUE(file->commit(bytesOf("later")));
    }
    EXPECT_EQ(testkit::fileText(path), "later");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"chart.png"});
}

TEST(FileReplacement, WithoutACommitNothingChanges) {
    testkit::ScratchDir dir;
    const std::filesystem::path kept = dir / "kept.png";
    std::ofstream(kept) << "earlier";
    {
        const std::unique_ptr<FileReplacement> replaced = opened(kept);
        const std::unique_ptr<FileReplacement> created = opened(dir / "new.png");
    }
    EXPECT_EQ(testkit::fileText(kept), "earlier");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"kept.png"});
}

TEST(FileReplacement, AFolderThatCannotTakeTheFileIsFoundAtOnce) {
    testkit::ScratchDir dir;
    std::ofstream(dir / "plain-file") << "not a folder";
    struct Case {
        std::string path;
        int error = 0;
    };
    const Case cases[] = {{(dir / "missing" / "chart.png").string(), ENOENT},
                          {(dir / "plain-file" / "chart.png").string(), ENOTDIR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const hosts::WriteResultOf<std::unique_ptr<FileReplacement>> file =
            FileReplacement::open(c.path);
        ASSERT_FALSE(file.ok());
        EXPECT_EQ(file.failure().kind, hosts::WriteFailure::Kind::cannotOpen);
        EXPECT_EQ(file.failure().error, c.error);
        EXPECT_EQ(file.failure().path, c.path);
    }
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"plain-file"});
}

TEST(FileReplacement, TheFileHasTheModeOfANewFile) {
    testkit::ScratchDir dir;
    const mode_t earlier = ::umask(022);
    EXPECT_TRUE(opened(dir / "chart.png")->commit(bytesOf("x")));
    ::umask(earlier);
    struct stat status {};
    ASSERT_EQ(::stat((dir / "chart.png").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

}  // namespace
