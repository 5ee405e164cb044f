#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A fresh folder below the system's temporary folder, removed with its
// content at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarnivo-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        m_path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return m_path; }

    // Creates an ordinary file, executable or not, and returns its path.
    std::string addFile(const std::string& name, bool executable = false) const
    {
        const std::string filePath = m_path + "/" + name;
        std::filesystem::create_directories(std::filesystem::path(filePath).parent_path());
        std::ofstream(filePath) << "#!/bin/sh\n";
        chmod(filePath.c_str(), executable ? 0755 : 0644);
        return filePath;
    }

    std::string addFolder(const std::string& name) const
    {
        const std::string folderPath = m_path + "/" + name;
        std::filesystem::create_directories(folderPath);
        return folderPath;
    }

private:
    std::string m_path;
};
