// SPDX-License-Identifier: MIT
// A program's one-line settings in the user's settings folder: read without waiting or
// trusting what is there, and written whole by replacement.

#include "hosts/files/settings_file.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "testkit/built_program.hpp"
#include "testkit/scratch_dir.hpp"

namespace {

struct ReadCase {
    std::string name;
    std::string text;
    std::optional<std::string> line;
    std::string problem;
};

class SettingFile : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingFile, ReadsOneLineOrSaysWhyNot) {
    const testkit::ScratchDir dir;
    std::ofstream(dir / "setting", std::ios::binary) << GetParam().text;
    const hosts::StoredSetting stored = hosts::readSetting(dir / "setting");
    EXPECT_EQ(stored.line, GetParam().line);
    EXPECT_EQ(stored.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SettingFile,
    testing::Values(
        ReadCase{"WithItsEnd", "-33.8700,151.2100\n", "-33.8700,151.2100", ""},
        ReadCase{"WithoutItsEnd", "1,2", "1,2", ""},
        ReadCase{"WithACarriageReturn", "1,2\r\n", "1,2", ""}, ReadCase{"Empty", "", "", ""},
        ReadCase{"TwoLines", "1,2\n3,4\n", std::nullopt, "it holds more than one line"},
        ReadCase{"ABlankLineAfter", "1,2\n\n", std::nullopt, "it holds more than one line"},
        ReadCase{"TooLong", std::string(5000, '1'), std::nullopt, "it is longer than a setting"},
        ReadCase{"JustLongEnough", std::string(4096, '1'), std::string(4096, '1'), ""}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(SettingFileRead, NothingThereIsNothingKept) {
    const testkit::ScratchDir dir;
    for (const std::filesystem::path& path : {dir / "setting", dir / "no folder" / "setting"}) {
        const hosts::StoredSetting stored = hosts::readSetting(path);
        EXPECT_FALSE(stored.line) << path;
        EXPECT_EQ(stored.problem, "") << path;
    }
}

// A FIFO would hold an open for reading until a writer came: it is passed over at once, as a
// folder or a device is.
TEST(SettingFileRead, WhatIsNoRegularFileIsPassedOverWithoutWaiting) {
    const testkit::ScratchDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    for (const std::filesystem::path& path :
         {dir / "fifo", dir / "folder", std::filesystem::path("/dev/zero")}) {
        const hosts::StoredSetting stored = hosts::readSetting(path);
        EXPECT_FALSE(stored.line) << path;
        EXPECT_EQ(stored.problem, "it is no regular file") << path;
    }
}

TEST(SettingFileWrite, MakesItsFoldersAndReplacesTheWholeFile) {
    const testkit::ScratchDir dir;
    const std::filesystem::path path = dir / "settings" / "tidewell" / "place";
    ASSERT_TRUE(hosts::writeSetting(path, "a much longer line than the next").ok());
    ASSERT_TRUE(hosts::writeSetting(path, "1,2").ok());
    EXPECT_EQ(testkit::fileText(path), "1,2\n");
    EXPECT_EQ(hosts::readSetting(path).line, "1,2");
    EXPECT_EQ(testkit::ScratchDir::namesIn(path.parent_path()), std::vector<std::string>{"place"});
}

TEST(SettingFileWrite, AFolderThatCannotBeMadeIsAFailure) {
    const testkit::ScratchDir dir;
    std::ofstream(dir / "file") << "in the way\n";
    const hosts::WriteResult written =
        hosts::writeSetting(dir / "file" / "tidewell" / "place", "1,2");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(hosts::failureCause(written.failure()), "Not a directory");
}

TEST(SettingPath, IsTheProgramsFileInTheSettingsFolder) {
    const char* earlier = ::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> kept =
        earlier ? std::optional<std::string>(earlier) : std::nullopt;
    ::setenv("XDG_CONFIG_HOME", "/var/settings", 1);
    EXPECT_EQ(hosts::settingPath("tidewell", "place"), "/var/settings/tidewell/place");
    if (kept) {
        ::setenv("XDG_CONFIG_HOME", kept->c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
