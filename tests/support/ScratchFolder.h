#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarnivo {

// An empty folder of the running test's own, below the build's test folder,
// in the system's own form (a drive letter and backslashes on Windows). It
// stays after the test, so that what a failing test left can be read, and is
// emptied when the test runs again.
inline std::filesystem::path scratchFolder()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/')
            c = '.';
    }
    const std::filesystem::path folder =
        std::filesystem::absolute(std::filesystem::path(TARNIVO_TEST_OUTPUT) / "scratch" / name).make_preferred();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The names of what folder holds, in order.
inline std::vector<std::string> folderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Creates an ordinary file, executable or not, as name below folder, with
// the folders above it; returns its path.
inline std::string createFile(const std::string& folder, const std::string& name, bool executable = false)
{
    const std::filesystem::path filePath = std::filesystem::path(folder) / name;
    std::filesystem::create_directories(filePath.parent_path());
    std::ofstream(filePath) << "#!/bin/sh\n";
    using std::filesystem::perms;
    std::filesystem::permissions(filePath,
        executable ? perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec
                   : perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    return filePath.string();
}

// Creates the folder name below folder, with the folders above it; returns
// its path.
inline std::string createFolder(const std::string& folder, const std::string& name)
{
    const std::filesystem::path folderPath = std::filesystem::path(folder) / name;
    std::filesystem::create_directories(folderPath);
    return folderPath.string();
}

} // namespace tarnivo
