#include "platform/UserFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace tarnivo;

namespace {

std::string profileOfEnvironment()
{
    const char* profile = std::getenv("USERPROFILE");
    return profile ? profile : "";
}

TEST(KnownFolders, DesktopIsTheFolderInTheProfile)
{
    const std::string profile = profileOfEnvironment();
    ASSERT_FALSE(profile.empty());
    const std::string desktop = userFolder("DESKTOP");
    EXPECT_EQ(desktop, profile + "\\Desktop");
    EXPECT_TRUE(std::filesystem::is_directory(desktop)) << desktop;
}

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
