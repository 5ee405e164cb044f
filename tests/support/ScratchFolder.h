#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace tarnivo {

// An empty folder of the running test's own, below the build's test folder.
inline std::filesystem::path scratchFolder()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/')
            c = '.';
    }
    const std::filesystem::path folder = std::filesystem::path(TARNIVO_TEST_OUTPUT) / "scratch" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace tarnivo
