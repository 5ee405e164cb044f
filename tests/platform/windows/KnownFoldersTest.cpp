/*
 * Checks where userFolder and homeFolder point on Windows. The desktop must equal
 * kRedirectedDesktop from the test support, home and pictures both equal USERPROFILE, and
 * documents lies directly inside the profile but differs from the desktop.
 */
#include "platform/UserFolders.h"
#include "tests/support/windows/RedirectedDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace tarnivo;

namespace {

std::string profileOfEnvironment()
{
    // An unset variable gives an empty string, so the expectations compare against '' instead of
    // reading a null pointer.
    const char* profile = std::getenv("USERPROFILE");
    return profile ? profile : "";
}

// Where the user shell folders put it, in UTF-8 whatever the code page.
TEST(KnownFolders, DesktopIsWhereTheUserShellFoldersPutIt) { EXPECT_EQ(userFolder("DESKTOP"), kRedirectedDesktop); }

TEST(KnownFolders, HomeIsTheProfile)
{
    EXPECT_EQ(homeFolder(), profileOfEnvironment());
    EXPECT_EQ(userFolder("PICTURES"), profileOfEnvironment());
}

TEST(KnownFolders, DocumentsIsAFolderOfItsOwn)
{
    const std::string documents = userFolder("DOCUMENTS");
    EXPECT_EQ(std::filesystem::path(documents).parent_path(), std::filesystem::path(profileOfEnvironment()));
    EXPECT_NE(documents, userFolder("DESKTOP"));
}

} // namespace
