#pragma once

#include <string>
#include <vector>

namespace tarnivo {

// What the picker's drive, folder and file lists show of the file system,
// given by the toolkit that draws them. Paths are full paths in the form the
// conversion opens them, with the separators the toolkit uses; the picker
// only hands them back. A folder that does not exist or cannot be listed
// has no subfolders and no files.
//
// A drive is the root folder of a volume ("/", "/media/usb", "C:/"); each
// drive has a current folder, its root until the picker shows another folder
// on it.
class FolderSource {
public:
    virtual ~FolderSource() = default;

    // The drives in the order the drive list shows them.
    virtual std::vector<std::string> drives() const = 0;
    // The program's working folder.
    virtual std::string workingFolder() const = 0;
    // The drive that holds folder (the first drive when none does).
    virtual std::string driveOf(const std::string& folder) const = 0;
    virtual std::string currentFolder(const std::string& drive) const = 0;
    // Makes folder the drive's current folder, in its clean form, which
    // currentFolder then gives.
    virtual void setCurrentFolder(const std::string& drive, const std::string& folder) = 0;

    // The folders from drive's root down to folder, both included; drive
    // alone for a folder outside it.
    virtual std::vector<std::string> foldersFromRoot(const std::string& drive, const std::string& folder) const = 0;
    // What a folder list shows for path: its last name, or the whole path
    // for a root.
    virtual std::string folderName(const std::string& path) const = 0;
    // folder's visible subfolders as full paths, sorted by name in any case.
    virtual std::vector<std::string> subfolders(const std::string& folder) const = 0;
    // The names of folder's visible ordinary files that match pattern
    // ("*.kivel") in any letter case, sorted by name in any case.
    virtual std::vector<std::string> matchingFileNames(const std::string& folder, const std::string& pattern) const = 0;
};

} // namespace tarnivo
