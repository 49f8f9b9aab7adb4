#include "hosts/files/file_replacement.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "testkit/built_program.hpp"
#include "testkit/scratch_dir.hpp"

namespace {

using console::FileReplacement;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(FileReplacement, CommitLeavesExactlyTheFile) {
    testkit::ScratchDir dir;
    const std::filesystem::path path = dir / "chart.png";
    FileReplacement file(path.string());
    file.commit(bytesOf("whole picture"));
    EXPECT_EQ(testkit::fileText(path), "whole picture");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"chart.png"});
}

TEST(FileReplacement, AnEarlierFileStaysUntilTheCommit) {
    testkit::ScratchDir dir;
    const std::filesystem::path path = dir / "chart.png";
    std::ofstream(path) << "earlier";
    {
        FileReplacement file(path.string());
        EXPECT_EQ(testkit::fileText(path), "earlier");
        file.commit(bytesOf("later"));
    }
    EXPECT_EQ(testkit::fileText(path), "later");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"chart.png"});
}

TEST(FileReplacement, WithoutACommitNothingChanges) {
    testkit::ScratchDir dir;
    const std::filesystem::path kept = dir / "kept.png";
    std::ofstream(kept) << "earlier";
    {
        FileReplacement replaced(kept.string());
        FileReplacement created((dir / "new.png").string());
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
        try {
            FileReplacement file(c.path);
            ADD_FAILURE() << "no error";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code().value(), c.error);
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"plain-file"});
}

TEST(FileReplacement, TheFileHasTheModeOfANewFile) {
    testkit::ScratchDir dir;
    const mode_t earlier = ::umask(022);
    FileReplacement file((dir / "chart.png").string());
    file.commit(bytesOf("x"));
    ::umask(earlier);
    struct stat status {};
    ASSERT_EQ(::stat((dir / "chart.png").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

}  // namespace
