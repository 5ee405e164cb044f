#pragma once

#include "windows/FolderSource.h"
#include "windows/qt/DriveList.h"

namespace tarnivo {

// The file system as Qt sees it: the mounted volumes as drives, folders
// listed by QDir. Paths use "/" and are in the system's 8-bit file name
// encoding, as the conversion opens them.
class QtFolderSource : public FolderSource {
public:
    QtFolderSource();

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
    DriveList m_drives;
};

} // namespace tarnivo
