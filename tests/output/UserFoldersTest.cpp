/*
 * Tests userFolderFromConfig on text in the user-dirs format, with /home/ann as the home folder.
 * Each case checks which desktop path is read, or an empty result when nothing valid is found.
 */
#include "UserFolders.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

struct ConfigCase {
    const char* name;
    std::string config;
    std::string desktop;
};

class UserFolderFromConfig : public testing::TestWithParam<ConfigCase> { };

TEST_P(UserFolderFromConfig, ReadsTheDesktop)
{
    // An empty expected value stands for a config that is refused or has no desktop entry.
    EXPECT_EQ(userFolderFromConfig(GetParam().config, "DESKTOP", "/home/ann"), GetParam().desktop);
}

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

} // namespace
