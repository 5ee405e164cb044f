/*
 * Checks how a user folder is read from a user-dirs.dirs style configuration. userFolderFromConfig
 * parses the given text with a given home folder. It accepts only double-quoted values starting
 * with '$HOME' or '/', and the last assignment of the asked name wins. userFolderIn reads the file
 * from a configuration folder; a configuration home given as its second entry wins over '.config'
 * below the home folder. Without any configuration the desktop is '<home>/Desktop' and documents
 * is the home folder itself.
 */
#include "platform/posix/XdgUserDirs.h"

#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

struct ConfigCase : NamedCase {
    std::string config;
    std::string desktop;
};

class UserFolderFromConfig : public testing::TestWithParam<ConfigCase> { };

TEST_P(UserFolderFromConfig, ReadsTheDesktop)
{
    // '/home/ann' replaces '$HOME', so '$HOME/Desktop' gives '/home/ann/Desktop'. An empty answer
    // means the line was refused or absent.
    EXPECT_EQ(userFolderFromConfig(GetParam().config, "DESKTOP", "/home/ann"), GetParam().desktop);
}

// LastAssignmentCounts also uses '\r\n' line ends, which must not show up in the result. Escaped
// requires '\"' to yield a plain quote.
INSTANTIATE_TEST_SUITE_P(Cases, UserFolderFromConfig,
    testing::Values(ConfigCase {"BelowHome", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "/home/ann/Desktop"},
        ConfigCase {"Translated", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n",
            "/home/ann/Schreibtisch"},
        ConfigCase {"Absolute", "XDG_DESKTOP_DIR=\"/data/desk\"\n", "/data/desk"},
        ConfigCase {"HomeItself", "XDG_DESKTOP_DIR=\"$HOME\"\n", "/home/ann"},
        ConfigCase {"Escaped", "XDG_DESKTOP_DIR=\"$HOME/my \\\"desk\\\"\"\n", "/home/ann/my \"desk\""},
        ConfigCase {"RelativeRefused", "XDG_DESKTOP_DIR=\"Desktop\"\n", ""},
        ConfigCase {"UnquotedRefused", "XDG_DESKTOP_DIR=$HOME/Desktop\n", ""},
        ConfigCase {"OtherFoldersIgnored", "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n", ""},
        ConfigCase {
            "LastAssignmentCounts", "XDG_DESKTOP_DIR=\"$HOME/a\"\r\nXDG_DESKTOP_DIR=\"$HOME/b\"\r\n", "/home/ann/b"},
        ConfigCase {"Empty", "", ""}),
    CaseName());

// A home folder of the test's own, with or without a user-dirs.dirs in the
// configuration folder given.
class XdgUserFolders : public testing::Test {
protected:
    // Writes a one-line configuration whose desktop value is put inside double quotes exactly as
    // given.
    void configure(const std::filesystem::path& configHome, const std::string& desktop)
    {
        std::filesystem::create_directories(configHome);
        writeTestFile((configHome / "user-dirs.dirs").string(), "XDG_DESKTOP_DIR=\"" + desktop + "\"\n");
    }

    // Each test gets its own scratch folder as the home folder.
    const std::filesystem::path m_home = scratchFolder();
};

TEST_F(XdgUserFolders, ConfigurationBelowHomeNamesTheDesktop)
{
    configure(m_home / ".config", "$HOME/Bureau");
    // The first entry is the home folder, the second the configuration home. An empty second entry
    // leaves only '<home>/.config' to be read.
    EXPECT_EQ(userFolderIn({m_home.string(), ""}, "DESKTOP"), m_home.string() + "/Bureau");
}

TEST_F(XdgUserFolders, ConfigurationHomeWinsOverTheOneBelowHome)
{
    configure(m_home / ".config", "$HOME/Bureau");
    configure(m_home / "elsewhere", "$HOME/Escritorio");
    EXPECT_EQ(
        userFolderIn({m_home.string(), (m_home / "elsewhere").string()}, "DESKTOP"), m_home.string() + "/Escritorio");
}

TEST_F(XdgUserFolders, WithoutConfigurationTheDesktopIsBelowHome)
{
    EXPECT_EQ(userFolderIn({m_home.string(), ""}, "DESKTOP"), m_home.string() + "/Desktop");
    EXPECT_EQ(userFolderIn({m_home.string(), ""}, "DOCUMENTS"), m_home.string());
}

TEST_F(XdgUserFolders, WithoutHomeOnlyAnAbsoluteConfigurationCounts)
{
    configure(m_home / "config", "/data/desk");
    EXPECT_EQ(userFolderIn({"", (m_home / "config").string()}, "DESKTOP"), "/data/desk");
    // With neither folder known, the answer is empty.
    EXPECT_EQ(userFolderIn({"", ""}, "DESKTOP"), "");
}

} // namespace
