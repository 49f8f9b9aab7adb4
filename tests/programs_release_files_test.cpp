// SPDX-License-Identifier: MIT
// The files that tell of the releases agree: each program's --version, the build's version, the
// Debian changelog, and the releases and licence that each AppStream file shows the software
// centre.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "testkit/built_program.hpp"

namespace {

using testkit::sourceFile;

struct Release {
    std::string version;
    std::string date;  // YYYY-MM-DD
    bool operator==(const Release&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Release& release) {
    return out << release.version << " of " << release.date;
}

// "Thu, 24 Dec 2026 12:00:00 +0000" as 2026-12-24, by the C library's own reading of the
// RFC 5322 date (the offset does not move a changelog entry to another day).
std::string isoDate(const std::string& rfc5322) {
    std::tm time{};
    if (strptime(rfc5322.c_str(), "%a, %d %b %Y %H:%M:%S", &time) == nullptr) {
        return "unreadable date '" + rfc5322 + "'";
    }
    char text[11];
    std::strftime(text, sizeof text, "%Y-%m-%d", &time);
    return text;
}

// The text between `open` and the next `close` after position `from`, and where it ends; empty
// where either is missing.  (Plain searches: g++ 12 warns falsely inside std::regex under the
// sanitizers.)
struct Found {
    std::string text;
    std::size_t end = std::string::npos;
};
Found between(const std::string& text, std::size_t from, const std::string& open,
              const std::string& close) {
    const std::size_t start = text.find(open, from);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t stop = text.find(close, start + open.size());
    if (stop == std::string::npos) {
        return {};
    }
    return {text.substr(start + open.size(), stop - start - open.size()), stop + close.size()};
}

// The entries of debian/changelog, newest first: the version from each heading line and the
// date from its trailer line.
std::vector<Release> changelogReleases() {
    const std::string changelog = sourceFile("debian/changelog");
    std::vector<Release> releases;
    std::size_t start = 0;
    while (start < changelog.size()) {
        const std::size_t end = changelog.find('\n', start);
        const std::string line = changelog.substr(start, end - start);
        start = end == std::string::npos ? changelog.size() : end + 1;
        if (line.starts_with("tidewell (")) {
            releases.push_back({between(line, 0, "(", ") ").text, ""});
        } else if (line.starts_with(" -- ") && !releases.empty()) {
            const std::size_t date = line.find(">  ");
            if (date != std::string::npos) {
                releases.back().date = isoDate(line.substr(date + 3));
            }
        }
    }
    return releases;
}

std::vector<Release> metainfoReleases(const std::string& metainfo) {
    std::vector<Release> releases;
    for (Found version = between(metainfo, 0, "<release version=\"", "\"");
         version.end != std::string::npos;
         version = between(metainfo, version.end, "<release version=\"", "\"")) {
        const Found date = between(metainfo, version.end, " date=\"", "\"");
        releases.push_back({version.text, date.text});
    }
    return releases;
}

TEST(ReleaseFiles, TheChangelogHasTheBuildsVersionOnTop) {
    const std::vector<Release> releases = changelogReleases();
    ASSERT_FALSE(releases.empty());
    EXPECT_EQ(releases.front().version, "1.0.0");
    EXPECT_NE(sourceFile("CMakeLists.txt").find("project(tidewell VERSION 1.0.0 "),
              std::string::npos);
}

class ProgramReleaseFiles : public testkit::BuiltProgramTest,
                            public testing::WithParamInterface<std::string> {
  protected:
    ProgramReleaseFiles() : BuiltProgramTest(GetParam()) {}
    std::string metainfo() const {
        return sourceFile("data/org.tidewell." + GetParam() + ".metainfo.xml");
    }
};

TEST_P(ProgramReleaseFiles, TheProgramsVersionIsTheChangelogs) {
    const testkit::ProgramResult result = run({"--version"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::string name = GetParam();
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    EXPECT_EQ(result.out, name + " " + changelogReleases().front().version + "\n");
}

TEST_P(ProgramReleaseFiles, TheSoftwareCentreShowsTheChangelogsReleases) {
    EXPECT_EQ(metainfoReleases(metainfo()), changelogReleases());
}

TEST_P(ProgramReleaseFiles, TheSoftwareCentreShowsTheLicences) {
    EXPECT_NE(metainfo().find("<project_license>MIT AND OFL-1.1</project_license>"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramReleaseFiles,
                         testing::Values("tidewell", "quillmark"));

}  // namespace
