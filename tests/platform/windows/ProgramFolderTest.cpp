/*
 * Checks that programFolder gives an absolute path with a drive letter, naming the folder that
 * holds the running platform_tests.exe.
 */
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tarnivo;

namespace {

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram)
{
    const std::filesystem::path folder = programFolder();
    ASSERT_TRUE(folder.is_absolute()) << folder;
    EXPECT_TRUE(folder.has_root_name()) << "no drive letter in " << folder;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "platform_tests.exe")) << folder;
}

} // namespace
