#include "platform/windows/ShellOpener.h"

#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace tarnivo;

namespace {

// The shell starts the registered program and returns; wait for the copy
// it leaves, for a generous while at most.
bool waitForFile(const std::string& path)
{
    for (int attempt = 0; attempt < 500 && !std::filesystem::exists(path); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return std::filesystem::exists(path);
}

// write-test-registry.sh registers *.tarnivotest with a program that copies
// the file it opens to <file>.opened.
TEST(ShellOpener, OpensTheFileWithItsRegisteredProgram)
{
    const std::string scratch = scratchFolder().string();
    const std::string page = scratch + "\\a map page.tarnivotest";
    writeTestFile(page, "opened\r\n");

    EXPECT_TRUE(ShellOpener().open(page));
    ASSERT_TRUE(waitForFile(page + ".opened"));
    EXPECT_EQ(readTestFile(page + ".opened"), "opened\r\n");
}

TEST(ShellOpener, FileWithoutRegisteredProgramIsNotHandedOn)
{
    const std::string scratch = scratchFolder().string();
    const std::string file = scratch + "\\data.tarnivo-unregistered";
    writeTestFile(file, "x");
    EXPECT_FALSE(ShellOpener().open(file));
}

TEST(ShellOpener, AbsentFileIsNotHandedOn)
{
    const std::string scratch = scratchFolder().string();
    EXPECT_FALSE(ShellOpener().open(scratch + "\\absent.tarnivotest"));
}

} // namespace
