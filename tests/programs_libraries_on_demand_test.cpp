// SPDX-License-Identifier: MIT
// The real programs load the shared libraries of pictures and windows only in the modes that
// use them: glibc's loader, asked by LD_DEBUG=files, names every library it loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/built_program.hpp"
#include "testkit/test_names.hpp"

namespace {

struct LoadCase {
    std::string program;
    std::vector<std::string> args;
    bool loadsPng = false;
};

class LibrariesOnDemand : public testkit::BuiltProgramTest,
                          public testing::WithParamInterface<LoadCase> {
  protected:
    LibrariesOnDemand() : BuiltProgramTest(GetParam().program) {}
};

bool loaded(const std::string& loaderLog, const std::string& soname) {
    return loaderLog.find("file=" + soname) != std::string::npos;
}

TEST_P(LibrariesOnDemand, AreLoadedOnlyWhereTheModeUsesThem) {
    const testkit::ProgramResult result = runWithEnvironment({"LD_DEBUG=files"}, GetParam().args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The loader names itself in its log; a log without it says nothing of the libraries.
    ASSERT_TRUE(loaded(result.err, "libc.so.6")) << "no log of the loader";
    EXPECT_EQ(loaded(result.err, "libpng16.so.16"), GetParam().loadsPng);
    EXPECT_EQ(loaded(result.err, "libz.so.1"), GetParam().loadsPng);
    EXPECT_FALSE(loaded(result.err, "libSDL2-2.0.so.0"));
    EXPECT_FALSE(loaded(result.err, "libX11.so.6"));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LibrariesOnDemand,
    testing::Values(LoadCase{"quillmark", {"1994"}, false},
                    LoadCase{"quillmark", {"MMXXVI"}, false},
                    LoadCase{"tidewell", {"--full-moons", "3"}, false},
                    LoadCase{"tidewell", {"--facts", "--date", "1992-12-09"}, false},
                    LoadCase{"tidewell",
                             {"--date", "1992-12-09", "--time", "12:00:00", "--png", "chart.png"},
                             true}),
    [](const auto& info) {
        std::vector<std::string> words{info.param.program};
        words.insert(words.end(), info.param.args.begin(), info.param.args.end());
        return testkit::wordsName(words);
    });

}  // namespace
