/*
 * Builds the Qt test setting and the helpers that act in the picker as a user would. The
 * constructor makes a temporary home with a Desktop folder and a temporary working folder holding
 * sample exports and other entries, makes that folder current, then creates and shows Form1 with
 * the recording fakes. The destructor destroys the window before putting the old working folder
 * back. The free helpers find the picker's controls by object name through control, which stops
 * the test when one is missing, and click with QTest at the centre of an item's rectangle in the
 * list's viewport.
 */
#include "tests/windows/qt/WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <optional>

namespace tarnivo {

namespace {

// Stops the test when the file cannot be opened or the write returns fewer bytes than contents
// holds, so later checks can count on the file being complete.
void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Where the folder list shows its one entry named name, or nothing.
std::optional<QPoint> folderEntryCentre(Form2* picker, const QString& name)
{
    auto* folders = control<QTreeWidget>(picker, "Dir1");
    const QList<QTreeWidgetItem*> found = folders->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    // No match and several matches both give nothing, so a click never lands on an ambiguous
    // entry; the match is exact and reaches nested entries.
    if (found.size() != 1)
        return std::nullopt;
    // visualItemRect is in viewport coordinates, which is why the callers send their clicks to the
    // viewport and not to the tree.
    return folders->visualItemRect(found.front()).center();
}

// Appends item and then its children depth first, indenting two spaces per level: a top-level item
// with a child named walks yields its own text, then two spaces followed by walks.
void addFolderEntries(QTreeWidgetItem* item, int level, QStringList& entries)
{
    entries.append(QString(level * 2, QLatin1Char(' ')) + item->text(0));
    for (int i = 0; i < item->childCount(); ++i)
        addFolderEntries(item->child(i), level + 1, entries);
}

} // namespace

QByteArray exportWithAccessPoint(const QByteArray& ssid)
{
    // Three header lines, then one record whose name field is the ssid in parentheses; every line
    // ends in CRLF. For example, ssid homenet gives the field ( homenet ).
    return "# $Creator: Network Stumbler Version 0.4.0\r\n"
           "# $Format: wi-scan summary with extensions\r\n"
           "# Latitude\tLongitude\t( SSID )\tType\t( BSSID )\tTime (GMT)\t[ SNR Sig Noise ]\r\n"
           "N 38.9594100\tW 98.2617200\t( " +
        ssid + " )\tBSS\t( 00:11:22:33:44:55 )\t02:14:12 (GMT)\t[ 10 59 49 ]\r\n";
}

// The previous folder is read before setCurrent below changes it. m_home is declared before
// m_userFolders, so its path exists when the desktop and documents paths are built from it.
WindowFixture::WindowFixture()
    : m_previousWorkingFolder(QDir::currentPath())
    , m_userFolders(m_home.path().toStdString(), (m_home.path() + QStringLiteral("/Desktop")).toStdString(),
          (m_home.path() + QStringLiteral("/Documents")).toStdString())
{
    if (!m_home.isValid() || !m_workingFolder.isValid())
        qFatal("cannot make temporary folders");
    // Made here so the desktop path handed to m_userFolders names a real folder.
    QDir(m_home.path()).mkdir(QStringLiteral("Desktop"));

    const QDir folder(m_workingFolder.path());
    // Besides walk.kivel, the entries differ from it in several ways: in the case of the suffix, a
    // leading dot, a further suffix, and not being an export; there is also a folder with the
    // export suffix, a hidden folder, and a subfolder holding an export.
    writeFile(folder.filePath(QStringLiteral("walk.kivel")), exportWithAccessPoint("homenet"));
    writeFile(folder.filePath(QStringLiteral("DRIVE.KIVEL")), exportWithAccessPoint("harbour"));
    writeFile(folder.filePath(QStringLiteral(".hidden.kivel")), exportWithAccessPoint("hidden"));
    writeFile(folder.filePath(QStringLiteral("notes.txt")), "not an export\r\n");
    writeFile(folder.filePath(QStringLiteral("walk.kivel.bak")), exportWithAccessPoint("old"));
    folder.mkdir(QStringLiteral("folder.kivel"));
    folder.mkdir(QStringLiteral(".cache"));
    folder.mkdir(QStringLiteral("walks"));
    writeFile(folder.filePath(QStringLiteral("walks/park.kivel")), exportWithAccessPoint("parkwifi"));
    // Made current only once every entry exists, and before Form1 is built.
    QDir::setCurrent(m_workingFolder.path());

    m_mainWindow =
        std::make_unique<Form1>(kTestSiteBase, m_userFolders, opener, messageBoxes, registry, programStarter);
    m_mainWindow->show();
}

WindowFixture::~WindowFixture()
{
    // The window goes first, while the working folder is still current; the QTemporaryDir members
    // are removed only after this body, by which time the old folder is current again.
    m_mainWindow.reset();
    QDir::setCurrent(m_previousWorkingFolder);
}

QAction* WindowFixture::menuItem(const QString& name)
{
    // Only the menu bar's top-level actions are searched, by object name; a miss stops the test.
    for (QAction* action : m_mainWindow->menuBar()->actions()) {
        if (action->objectName() == name)
            return action;
    }
    qFatal("the menu bar has no item %s", qPrintable(name));
}

Form2* WindowFixture::openPicker()
{
    menuItem(QStringLiteral("open"))->trigger();
    return m_mainWindow->picker();
}

QStringList listedFiles(Form2* picker)
{
    auto* files = control<QListWidget>(picker, "File1");
    QStringList names;
    // Rows in display order, top to bottom.
    for (int row = 0; row < files->count(); ++row)
        names.append(files->item(row)->text());
    return names;
}

QStringList selectedFiles(Form2* picker)
{
    QStringList names;
    for (const QListWidgetItem* item : control<QListWidget>(picker, "File1")->selectedItems())
        names.append(item->text());
    return names;
}

QStringList listedFolders(Form2* picker)
{
    auto* folders = control<QTreeWidget>(picker, "Dir1");
    QStringList entries;
    for (int i = 0; i < folders->topLevelItemCount(); ++i)
        addFolderEntries(folders->topLevelItem(i), 0, entries);
    return entries;
}

bool clickFile(Form2* picker, const QString& name)
{
    auto* files = control<QListWidget>(picker, "File1");
    // False on no match or on more than one, and then nothing is clicked.
    const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
    if (found.size() != 1)
        return false;
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.front()).center());
    return true;
}

bool clickFolder(Form2* picker, const QString& name)
{
    const std::optional<QPoint> where = folderEntryCentre(picker, name);
    if (where)
        QTest::mouseClick(control<QTreeWidget>(picker, "Dir1")->viewport(), Qt::LeftButton, {}, *where);
    return where.has_value();
}

bool doubleClickFolder(Form2* picker, const QString& name)
{
    const std::optional<QPoint> where = folderEntryCentre(picker, name);
    if (where) {
        // The first click of a double click comes as a click of its own.
        QWidget* viewport = control<QTreeWidget>(picker, "Dir1")->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, *where);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, *where);
    }
    // False when the entry is missing or not unique, and then nothing is clicked.
    return where.has_value();
}

// Without a position, QTest clicks the button's centre.
void pressOpen(Form2* picker) { QTest::mouseClick(control<QPushButton>(picker, "Command1"), Qt::LeftButton); }

void pressCancel(Form2* picker) { QTest::mouseClick(control<QPushButton>(picker, "Command2"), Qt::LeftButton); }

} // namespace tarnivo
