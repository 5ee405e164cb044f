#pragma once

#include <QString>
#include <QStringList>

namespace tarnivo {

// What the picker's folder and file lists show of the file system. Paths
// use "/" as separator. A folder that does not exist or cannot be listed
// has no subfolders and no files.

// The folders from the drive's root down to folder, both included. A folder
// outside root gives root alone.
QStringList foldersFromRoot(const QString& root, const QString& folder);

// The name a folder list shows for path: its last name, or the whole path
// for a root.
QString folderDisplayName(const QString& path);

// folder's visible subfolders as full paths, sorted by name in any case.
QStringList subfolders(const QString& folder);

// The names of folder's visible ordinary files that match pattern ("*.kivel"),
// without regard to letter case, sorted by name in any case.
QStringList matchingFileNames(const QString& folder, const QString& pattern);

} // namespace tarnivo
