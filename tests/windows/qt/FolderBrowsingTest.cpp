/*
 * Checks, without showing any window, the helpers the file picker builds its lists from. DriveList
 * orders mount roots, maps a folder to its drive and remembers one current folder per drive.
 * foldersFromRoot, folderDisplayName, matchingFileNames and subfolders turn paths and real folders
 * into the entries shown. Each data function pairs an input with its expected result. The
 * file-system cases build their entries inside a QTemporaryDir, which is removed when each case
 * ends.
 */
#include "windows/qt/DriveList.h"
#include "windows/qt/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tarnivo;

// How the picker's lists see the file system, without a window.
class FolderBrowsingTest : public QObject {
    Q_OBJECT

private slots:
    void drivesStartWithTheRoot_data();
    void drivesStartWithTheRoot();
    void folderBelongsToTheInnermostDrive_data();
    void folderBelongsToTheInnermostDrive();
    void eachDriveKeepsItsOwnCurrentFolder();
    void mountedRootsAreFolders();
    void pathRunsFromTheRootDown_data();
    void pathRunsFromTheRootDown();
    void folderIsShownByItsLastName_data();
    void folderIsShownByItsLastName();
    void fileListTakesVisibleExportsOnly_data();
    void fileListTakesVisibleExportsOnly();
    void subfoldersAreVisibleFoldersByName();
    void missingFolderHasNothingToList();
};

// Each row gives the roots handed to DriveList and the list it must report. "/" always comes
// first, even when it is not passed in. Duplicates are dropped and a trailing separator is
// stripped. The rest are sorted without regard to letter case, so "/media/apple" precedes
// "/media/Zip" even though 'Z' (0x5A) comes before 'a' (0x61) in plain code-point order.
void FolderBrowsingTest::drivesStartWithTheRoot_data()
{
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("none mounted") << QStringList {} << QStringList {"/"};
    QTest::newRow("root not mounted") << QStringList {"/data"} << QStringList {"/", "/data"};
    QTest::newRow("unsorted, twice") << QStringList {"/media/usb", "/", "/boot", "/media/usb"}
                                     << QStringList {"/", "/boot", "/media/usb"};
    QTest::newRow("letter case ignored in order")
        << QStringList {"/media/Zip", "/media/apple", "/"} << QStringList {"/", "/media/apple", "/media/Zip"};
    QTest::newRow("trailing separator") << QStringList {"/data/", "/"} << QStringList {"/", "/data"};
}

void FolderBrowsingTest::drivesStartWithTheRoot()
{
    QFETCH(QStringList, roots);
    QFETCH(QStringList, listed);
    // The whole list is compared, so order, duplicates and the added root all count.
    QCOMPARE(DriveList(roots).roots(), listed);
}

// The three drives nest, so the expected drive is the longest root that equals the folder or is a
// whole-component prefix of it. "/media/usbstick" shares the characters of "/media/usb" but falls
// back to "/". The unclean path is resolved before matching, so ".." and "." never decide the
// drive.
void FolderBrowsingTest::folderBelongsToTheInnermostDrive_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("drive");
    QTest::newRow("home folder") << "/home/user"
                                 << "/";
    QTest::newRow("the root") << "/"
                              << "/";
    QTest::newRow("a drive's root") << "/media/usb"
                                    << "/media/usb";
    QTest::newRow("inside a drive") << "/media/usb/walks"
                                    << "/media/usb";
    QTest::newRow("inside a drive inside a drive") << "/media/usb/inner/walks"
                                                   << "/media/usb/inner";
    QTest::newRow("name that only starts like a drive") << "/media/usbstick"
                                                        << "/";
    QTest::newRow("unclean path") << "/media/./usb/../usb/walks"
                                  << "/media/usb";
}

void FolderBrowsingTest::folderBelongsToTheInnermostDrive()
{
    QFETCH(QString, folder);
    QFETCH(QString, drive);
    const DriveList drives({"/", "/media/usb", "/media/usb/inner"});
    QCOMPARE(drives.driveOf(folder), drive);
}

// A drive with no current folder set reports its own root. A later set replaces only that drive's
// entry, so the second set for "/" overwrites "/home/user" while "/media/usb" keeps
// "/media/usb/walks".
void FolderBrowsingTest::eachDriveKeepsItsOwnCurrentFolder()
{
    DriveList drives({"/", "/media/usb"});
    QCOMPARE(drives.currentFolder("/media/usb"), QString("/media/usb"));

    drives.setCurrentFolder("/", "/home/user");
    drives.setCurrentFolder("/media/usb", "/media/usb/walks");
    drives.setCurrentFolder("/", "/home/user/exports");
    QCOMPARE(drives.currentFolder("/"), QString("/home/user/exports"));
    QCOMPARE(drives.currentFolder("/media/usb"), QString("/media/usb/walks"));
}

void FolderBrowsingTest::mountedRootsAreFolders()
{
    // Runs against the real machine's mounts, so it checks only what holds anywhere: the root is
    // listed first, and every listed root is an existing directory.
    const DriveList drives(DriveList::mountedRoots());
    QCOMPARE(drives.roots().front(), QDir::rootPath());
    for (const QString& root : drives.roots())
        QVERIFY2(QFileInfo(root).isDir(), qPrintable(root));
}

// Each row expects the chain of folders from the drive root down to the folder, one entry per path
// component once the path is cleaned. A folder outside the drive, including a name that only
// begins like the drive root, yields the root alone.
void FolderBrowsingTest::pathRunsFromTheRootDown_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("path");
    QTest::newRow("the root itself") << "/"
                                     << "/" << QStringList {"/"};
    QTest::newRow("three levels down") << "/"
                                       << "/home/user/walks"
                                       << QStringList {"/", "/home", "/home/user", "/home/user/walks"};
    QTest::newRow("on another drive") << "/media/usb"
                                      << "/media/usb/walks" << QStringList {"/media/usb", "/media/usb/walks"};
    QTest::newRow("unclean path") << "/"
                                  << "/home/./user/../user" << QStringList {"/", "/home", "/home/user"};
    QTest::newRow("outside the drive") << "/media/usb"
                                       << "/home/user" << QStringList {"/media/usb"};
    QTest::newRow("beside the drive") << "/media/usb"
                                      << "/media/usbstick" << QStringList {"/media/usb"};
}

void FolderBrowsingTest::pathRunsFromTheRootDown()
{
    QFETCH(QString, root);
    QFETCH(QString, folder);
    QFETCH(QStringList, path);
    QCOMPARE(foldersFromRoot(root, folder), path);
}

// The last path component is shown; the root has none and is shown as "/".
void FolderBrowsingTest::folderIsShownByItsLastName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("root") << "/"
                          << "/";
    QTest::newRow("folder") << "/home/user"
                            << "user";
    QTest::newRow("drive") << "/media/usb"
                           << "usb";
}

void FolderBrowsingTest::folderIsShownByItsLastName()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(folderDisplayName(path), shown);
}

// Each row makes one entry of the given kind in an empty folder and says whether the "*.kivel"
// pattern lists its name. The extension matches in any letter case but must end the name. Regular
// files count even when read-only or reached through a link. Hidden names, folders and named pipes
// are left out.
void FolderBrowsingTest::fileListTakesVisibleExportsOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("listed");
    QTest::newRow("export") << "walk.kivel"
                            << "file" << true;
    QTest::newRow("extension in capitals") << "WALK.KIVEL"
                                           << "file" << true;
    QTest::newRow("extension in mixed case") << "Walk.Kivel"
                                             << "file" << true;
    QTest::newRow("read-only export") << "kept.kivel"
                                      << "read-only" << true;
    QTest::newRow("link to an export") << "link.kivel"
                                       << "link" << true;
    QTest::newRow("hidden export") << ".walk.kivel"
                                   << "file" << false;
    QTest::newRow("other extension") << "walk.txt"
                                     << "file" << false;
    QTest::newRow("extension not at the end") << "walk.kivel.bak"
                                              << "file" << false;
    QTest::newRow("name without dot") << "kivel"
                                      << "file" << false;
    QTest::newRow("folder") << "walks.kivel"
                            << "folder" << false;
    QTest::newRow("named pipe") << "pipe.kivel"
                                << "pipe" << false;
}

void FolderBrowsingTest::fileListTakesVisibleExportsOnly()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, listed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    // The kind decides how the entry is created. Only the named entry can match, because
    // target.txt, made for the link case, never ends in ".kivel".
    if (kind == "folder") {
        QVERIFY(QDir(folder.path()).mkdir(name));
    } else if (kind == "pipe") {
        // mkfifo returns 0 on success, so this case needs a POSIX system with named pipes.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "link") {
        // The link points to a plain text file, so being listed depends on the link's own name,
        // not on its target's.
        QFile target(folder.filePath("target.txt"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(target.fileName(), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Permissions are lowered only after the file has been created and closed.
        if (kind == "read-only")
            QVERIFY(file.setPermissions(QFile::ReadOwner));
    }
    // Expects exactly the one name, or an empty list.
    QCOMPARE(matchingFileNames(folder.path(), "*.kivel"), listed ? QStringList {name} : QStringList {});
}

// Four folders and one file are made. The expected result drops the hidden ".cache" and the file,
// and gives full paths sorted by name.
void FolderBrowsingTest::subfoldersAreVisibleFoldersByName()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    for (const char* name : {"walks", "Archive", ".cache", "beach"})
        QVERIFY(dir.mkdir(name));
    QFile file(dir.filePath("notes.kivel"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(subfolders(folder.path()),
        QStringList({dir.filePath("Archive"), dir.filePath("beach"), dir.filePath("walks")}));
}

// A path that does not exist gives empty lists from both helpers instead of an error.
void FolderBrowsingTest::missingFolderHasNothingToList()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = folder.filePath("gone");
    QCOMPARE(subfolders(missing), QStringList {});
    QCOMPARE(matchingFileNames(missing, "*.kivel"), QStringList {});
}

// QTEST_GUILESS_MAIN runs with a QCoreApplication, so nothing tested here may need widgets.
QTEST_GUILESS_MAIN(FolderBrowsingTest)
#include "FolderBrowsingTest.moc"
