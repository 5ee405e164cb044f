/*
 * Adapts Qt's drive list and folder listing functions to the FolderSource interface, which works
 * in std::string paths. Each method decodes its string arguments to QString in the system's file
 * name encoding, delegates to m_drives or a free listing function, and encodes the result back.
 * The only state is m_drives, built from the mounted roots at construction. setCurrentFolder is
 * the one method that changes it.
 */
#include "windows/qt/QtFolderSource.h"

#include "windows/qt/FolderListing.h"

#include <QDir>
#include <QFile>

namespace tarnivo {

namespace {

// decodeName and encodeName convert both ways in the local 8-bit file name encoding, the one the
// header gives for these paths.
QString fromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string toPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::vector<std::string> toPaths(const QStringList& paths)
{
    std::vector<std::string> converted;
    converted.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths)
        converted.push_back(toPath(path));
    return converted;
}

} // namespace

QtFolderSource::QtFolderSource()
    : m_drives(DriveList::mountedRoots())
{
}

std::vector<std::string> QtFolderSource::drives() const { return toPaths(m_drives.roots()); }

std::string QtFolderSource::workingFolder() const { return toPath(QDir::currentPath()); }

std::string QtFolderSource::driveOf(const std::string& folder) const
{
    return toPath(m_drives.driveOf(fromPath(folder)));
}

std::string QtFolderSource::currentFolder(const std::string& drive) const
{
    return toPath(m_drives.currentFolder(fromPath(drive)));
}

void QtFolderSource::setCurrentFolder(const std::string& drive, const std::string& folder)
{
    m_drives.setCurrentFolder(fromPath(drive), fromPath(folder));
}

std::vector<std::string> QtFolderSource::foldersFromRoot(const std::string& drive, const std::string& folder) const
{
    return toPaths(tarnivo::foldersFromRoot(fromPath(drive), fromPath(folder)));
}

std::string QtFolderSource::folderName(const std::string& path) const
{
    return toPath(folderDisplayName(fromPath(path)));
}

std::vector<std::string> QtFolderSource::subfolders(const std::string& folder) const
{
    return toPaths(tarnivo::subfolders(fromPath(folder)));
}

std::vector<std::string> QtFolderSource::matchingFileNames(const std::string& folder, const std::string& pattern) const
{
    // The pattern is not a path, so it is read as UTF-8 rather than in the file name encoding.
    return toPaths(tarnivo::matchingFileNames(fromPath(folder), QString::fromStdString(pattern)));
}

} // namespace tarnivo
