#pragma once

#include "windows/FolderSource.h"

#include <map>

namespace tarnivo {

// The file system as Windows shows it, through the wide-character calls: the
// drive letters' roots as drives ("C:\"), folders listed by FindFirstFile.
// Paths use backslashes and are in the process's code page (UTF-8, as the
// program's manifest sets it); the current folder is given in the form the
// conversion can open (see openableFolder), the others with long names. Hidden and system files and folders are not
// listed, as Explorer does not show them by default.
class Win32FolderSource : public FolderSource {
public:
    std::vector<std::string> drives() const override;
    std::string workingFolder() const override;
    std::string driveOf(const std::string& folder) const override;
    std::string currentFolder(const std::string& drive) const override;
    void setCurrentFolder(const std::string& drive, const std::string& folder) override;
    std::vector<std::string> foldersFromRoot(const std::string& drive, const std::string& folder) const override;
    std::string folderName(const std::string& path) const override;
    std::vector<std::string> subfolders(const std::string& folder) const override;
    std::vector<std::string> matchingFileNames(const std::string& folder, const std::string& pattern) const override;

private:
    // Each drive's current folder, once the picker has shown one on it.
    std::map<std::string, std::string> m_currentFolders;
};

} // namespace tarnivo
