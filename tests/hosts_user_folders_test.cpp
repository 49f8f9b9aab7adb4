// SPDX-License-Identifier: MIT
// The user's folders as the desktop names them: the settings folder, the documents folder of
// user-dirs.dirs (as xdg-user-dir reads it) with the home folder where none is there, and paths
// in the home folder shortened to "~/" for the screen.

#include "hosts/files/user_folders.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "testkit/scratch_dir.hpp"

namespace {

// Sets an environment variable for the length of a test, or takes it out, and puts back what
// was there.
class EnvironmentSetting {
  public:
    // Keeps the name pointer without copying the text, so the name must outlive the object; the
    // tests pass string literals. The earlier value is copied into a string before the variable is
    // changed, because setenv or unsetenv may invalidate what getenv returned. A variable that was
    // not set leaves earlier_ empty, which later means removal.
    EnvironmentSetting(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* earlier = ::getenv(name)) {
            earlier_ = earlier;
        }
        set(value);
    }
    ~EnvironmentSetting() { set(earlier_); }
    // A copy would restore the variable a second time, at the end of its own life, and could undo
    // a setting made in between.
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

  private:
    // An empty optional removes the variable, while an empty string sets it to an empty value; the
    // settings folder test tells the two apart. The final 1 lets setenv replace an existing value.
    void set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> earlier_;
};

struct DocumentsCase {
    std::string name;
    std::string userDirs;                    // the file's text; empty for no file
    std::optional<std::string> environment;  // XDG_DOCUMENTS_DIR, relative to the home
    std::vector<std::string> folders;        // made in the home folder
    std::string expected;                    // relative to the home; empty for the home
};

class DocumentsFolder : public testing::TestWithParam<DocumentsCase> {};

// Builds a scratch home for each case and points the environment at it. The settings are declared
// after the folder, so they are undone before it is destroyed.
TEST_P(DocumentsFolder, IsTheOneTheUserNamedAndThere) {
    const DocumentsCase& given = GetParam();
    const testkit::ScratchDir home("home");
    const EnvironmentSetting homeSetting("HOME", home.path().string());
    // With this variable taken out, the settings folder falls back to .config under the scratch
    // home, where the case's file is written; a value from the machine running the test would lead
    // elsewhere.
    const EnvironmentSetting configSetting("XDG_CONFIG_HOME", std::nullopt);
    // The scratch path is known only at run time, so "Other" becomes the scratch home's path plus
    // "/Other" here. Without a value the variable is removed, so the machine's own cannot decide
    // the result.
    const EnvironmentSetting documentsSetting(
        "XDG_DOCUMENTS_DIR", given.environment
                                 ? std::optional(home.path().string() + "/" + *given.environment)
                                 : std::nullopt);
    for (const std::string& folder : given.folders) {
        std::filesystem::create_directories(home / folder);
    }
    if (!given.userDirs.empty()) {
        std::filesystem::create_directories(home / ".config");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before documentsFolder reads it.
        std::ofstream(home / ".config" / "user-dirs.dirs") << given.userDirs;
    }
    // The home is compared without appending an empty path, since that would add a trailing
    // separator and make the paths unequal.
    EXPECT_EQ(hosts::documentsFolder(),
              given.expected.empty() ? home.path() : home.path() / given.expected);
}

// Cases that expect the home although Documents exists show that the setting was passed over, not
// that the folder was lacking. Each name becomes part of a test name, so it must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Settings, DocumentsFolder,
    testing::Values(
        DocumentsCase{
            "InTheHome", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", {}, {"Documents"}, "Documents"},
        DocumentsCase{"ALaterSettingWins",
                      "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Old\"\nXDG_DOCUMENTS_DIR=\"$HOME/"
                      "Dokumente\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
                      {},
                      {"Old", "Dokumente", "Music"},
                      "Dokumente"},
        DocumentsCase{"TheFileBeforeTheEnvironment",
                      "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n",
                      "Other",
                      {"Papers", "Other"},
                      "Papers"},
        DocumentsCase{"TheEnvironmentWithoutAFile", "", "Other", {"Other"}, "Other"},
        DocumentsCase{
            "AFolderThatIsNotThereIsTheHome", "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n", {}, {}, ""},
        DocumentsCase{"TheHomeItself", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", {}, {}, ""},
        DocumentsCase{
            "UnquotedIsPassedOver", "XDG_DOCUMENTS_DIR=$HOME/Documents\n", {}, {"Documents"}, ""},
        DocumentsCase{"ARelativePathIsPassedOver",
                      "XDG_DOCUMENTS_DIR=\"Documents\"\n",
                      {},
                      {"Documents"},
                      ""},
        DocumentsCase{"NoSettingsAtAll", "", {}, {"Documents"}, ""}),
    [](const testing::TestParamInfo<DocumentsCase>& info) { return info.param.name; });

TEST(SettingsFolder, IsXdgConfigHomeWhenAbsoluteElseDotConfig) {
    const EnvironmentSetting homeSetting("HOME", "/home/someone");
    {
        // The inner block ends this setting before the loop makes its own for the same variable.
        const EnvironmentSetting configSetting("XDG_CONFIG_HOME", "/var/settings");
        EXPECT_EQ(hosts::settingsFolder(), "/var/settings");
    }
    // Unset, empty and relative values all lead to the same fallback under HOME.
    for (const std::optional<std::string>& notAbsolute :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("relative/settings")}) {
        const EnvironmentSetting configSetting("XDG_CONFIG_HOME", notAbsolute);
        EXPECT_EQ(hosts::settingsFolder(), "/home/someone/.config");
    }
}

TEST(HomeShortened, NamesPathsInTheHomeFromTilde) {
    const EnvironmentSetting homeSetting("HOME", "/home/someone");
    EXPECT_EQ(hosts::homeShortened("/home/someone/Documents/Tidewell full moons.txt"),
              "~/Documents/Tidewell full moons.txt");
    EXPECT_EQ(hosts::homeShortened("/home/someone/list.txt"), "~/list.txt");
    // This path shares its opening characters with the home but is not inside it; comparing text
    // alone would give "~-else/list.txt".
    EXPECT_EQ(hosts::homeShortened("/home/someone-else/list.txt"), "/home/someone-else/list.txt");
    EXPECT_EQ(hosts::homeShortened("/srv/list.txt"), "/srv/list.txt");
}

}  // namespace
