/*
 * Keeps the drives' root folders cleaned, free of duplicates and sorted with the file system's
 * root first, finds the root that holds a folder by longest matching prefix, and remembers one
 * current folder for each root. mountedRoots gathers candidate roots from the volumes mounted now,
 * for the constructor to take.
 */
#include "windows/qt/DriveList.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace tarnivo {

namespace {

bool holds(const QString& root, const QString& folder)
{
    if (folder == root)
        return true;
    // A bare prefix test would put "/media/usb2" under "/media/usb". Adding "/" first, unless the
    // root already ends in one as "/" does, matches whole names only.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return folder.startsWith(prefix);
}

} // namespace

DriveList::DriveList(const QStringList& roots)
{
    for (const QString& root : roots)
        m_roots.append(QDir::cleanPath(QDir::fromNativeSeparators(root)));
    const QString systemRoot = QDir::rootPath();
    if (!m_roots.contains(systemRoot))
        m_roots.append(systemRoot);
    // The system root sorts before every other root, and the rest follow in case-insensitive
    // order.
    std::sort(m_roots.begin(), m_roots.end(), [&](const QString& left, const QString& right) {
        if ((left == systemRoot) != (right == systemRoot))
            return left == systemRoot;
        return left.compare(right, Qt::CaseInsensitive) < 0;
    });
    m_roots.erase(std::unique(m_roots.begin(), m_roots.end()), m_roots.end());
}

QStringList DriveList::mountedRoots()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Packaged programs (snaps, AppImages) come as read-only squashfs
        // volumes, which hold no user's files.
        if (volume.isValid() && volume.isReady() && volume.fileSystemType() != "squashfs" &&
            QFileInfo(volume.rootPath()).isDir())
            roots.append(volume.rootPath());
    }
    return roots;
}

QString DriveList::driveOf(const QString& folder) const
{
    const QString path = QDir::cleanPath(folder);
    QString drive;
    for (const QString& root : m_roots) {
        if (holds(root, path) && root.size() > drive.size())
            drive = root;
    }
    // m_roots always holds the system root, so it is never empty; a path that no root holds falls
    // to the first root, which is the system root.
    return drive.isEmpty() ? m_roots.front() : drive;
}

// A root whose current folder was never set answers with the root itself.
QString DriveList::currentFolder(const QString& root) const { return m_currentFolders.value(root, root); }

void DriveList::setCurrentFolder(const QString& root, const QString& folder)
{
    m_currentFolders.insert(root, QDir::cleanPath(folder));
}

} // namespace tarnivo
