/*
 * Turns paths into what the picker lists: the chain of folders from a root down to a folder, a
 * folder's shown name, and QDir listings of subfolders and matching files.
 */
#include "windows/qt/FolderListing.h"

#include <QDir>
#include <QFileInfo>

namespace tarnivo {

QStringList foldersFromRoot(const QString& root, const QString& folder)
{
    const QString cleanRoot = QDir::cleanPath(root);
    const QString relative = QDir(cleanRoot).relativeFilePath(QDir::cleanPath(folder));
    QStringList folders {cleanRoot};
    // relativeFilePath gives "." for the root itself, and ".." or a "../" path for folders above
    // or beside it. It gives an absolute path when it cannot relate the two. Each of these yields
    // the root alone.
    if (relative == QLatin1String(".") || relative == QLatin1String("..") ||
        relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        return folders;
    QString path = cleanRoot;
    for (const QString& name : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Example: root "/" and folder "/home/user" give "/", "/home" and "/home/user". The test
        // keeps a second "/" from being added after a root that already ends in one.
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += name;
        folders.append(path);
    }
    return folders;
}

QString folderDisplayName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

QStringList subfolders(const QString& folder)
{
    const QDir dir(folder);
    QStringList paths;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        paths.append(dir.filePath(name));
    return paths;
}

QStringList matchingFileNames(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace tarnivo
