#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tarnivo {

// The drives that the picker offers and the folder it last showed on each.
// A drive is the root folder of a mounted volume ("/", "/media/usb", or a
// drive letter's root on Windows); the file system's root always comes
// first. A drive's current folder is its root until the picker has shown
// another folder on it.
class DriveList {
public:
    // roots: the drives' root folders in any order, duplicates allowed.
    explicit DriveList(const QStringList& roots);

    // The roots of the volumes mounted now, as directories.
    static QStringList mountedRoots();

    const QStringList& roots() const { return m_roots; }
    // The drive that holds folder: the root that is the longest leading
    // part of it. Folders outside every listed root belong to the first.
    QString driveOf(const QString& folder) const;
    QString currentFolder(const QString& root) const;
    void setCurrentFolder(const QString& root, const QString& folder);

private:
    QStringList m_roots;
    QHash<QString, QString> m_currentFolders;
};

} // namespace tarnivo
