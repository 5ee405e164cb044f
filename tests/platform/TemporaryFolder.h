/*
 * Gives a test its own empty folder below the system temporary folder and removes it, with all its
 * content, when the object is destroyed. The constructor tries up to 100 random names and keeps
 * the first one create_directory actually creates, so an existing folder is never reused. It
 * throws when no name succeeds. addFile and addFolder build paths below the folder, creating
 * missing parents first.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace tarnivo {

// A fresh folder below the system's temporary folder, removed with its
// content at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::random_device entropy;
        // create_directory answers false for a name that already exists, so the loop goes on until
        // a fresh folder is made or the 100 tries run out.
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            const std::filesystem::path candidate =
                std::filesystem::temp_directory_path() / ("tarnivo-" + std::to_string(entropy()));
            if (std::filesystem::create_directory(candidate))
                m_path = candidate.string();
        }
        if (m_path.empty())
            throw std::runtime_error("cannot create a temporary folder");
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing; a failed removal is simply
        // dropped.
        std::filesystem::remove_all(m_path, ignored);
    }
    // Copying is deleted so two objects never remove the same folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return m_path; }

    // Creates an ordinary file, executable or not, and returns its path.
    std::string addFile(const std::string& name, bool executable = false) const
    {
        const std::string filePath = m_path + "/" + name;
        std::filesystem::create_directories(std::filesystem::path(filePath).parent_path());
        // The content is a shell-script header line alone, so an executable file runs and ends at
        // once.
        std::ofstream(filePath) << "#!/bin/sh\n";
        using std::filesystem::perms;
        // Executable files get permission bits 755, the others 644.
        std::filesystem::permissions(filePath,
            executable
                ? perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec
                : perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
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

} // namespace tarnivo
