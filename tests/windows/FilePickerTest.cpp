/*
 * Qt Test suite that drives the picker window, Form2, as a user does after choosing Open in the
 * main window. Before each test, init builds a new WindowFixture and opens the picker; cleanup
 * destroys the fixture, so no window, message or file state carries over. The tests check the
 * window's title, size, resizing, focus and buttons, and the geometry and tab order of its
 * controls. They also check where the picker starts and what it lists. Other tests check how
 * clicks, double clicks and the Down key change the folder, the selection and the name box. The
 * last ones check what Open and Cancel do to messages, the picker's visibility and the main
 * window.
 */
#include "WindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// The picker as the user drives it from the main window's Open menu item.
class FilePickerTest : public QObject {
    Q_OBJECT

private slots:
    // QVERIFY fails the test here when the fixture opens no picker.
    void init();
    void cleanup() { m_run.reset(); }

    void isAnIndependentWindowWithFocusOnOpen();
    void controlsSitWhereTheyBelong_data();
    void controlsSitWhereTheyBelong();
    void startsInTheWorkingFolder();
    void listsOnlyVisibleExports();
    void clickingAFileFillsTheNameBox();
    void singleClickOnFolderOnlyHighlightsIt();
    void doubleClickOnFolderOpensIt();
    void openWithoutSelectionReportsAndChangesNothing_data();
    void openWithoutSelectionReportsAndChangesNothing();
    void openConvertsTheSelectedFileOfTheShownFolder();
    void cancelRestoresTheMainWindow();

private:
    // Converts the recorded message texts to a QStringList so they can be compared with QCOMPARE.
    QStringList shownMessages() const;
    // Text1 is the read-only name box that a file click fills.
    QString nameBoxText() const { return control<QLineEdit>(m_picker, "Text1")->text(); }

    std::unique_ptr<WindowFixture> m_run;
    // This points into the fixture's windows; it is not owned and is stale once cleanup resets
    // m_run.
    Form2* m_picker = nullptr;
};

void FilePickerTest::init()
{
    m_run = std::make_unique<WindowFixture>();
    m_picker = m_run->openPicker();
    QVERIFY(m_picker);
}

QStringList FilePickerTest::shownMessages() const
{
    QStringList texts;
    for (const std::string& text : m_run->messageBoxes.shown)
        texts.append(QString::fromStdString(text));
    return texts;
}

void FilePickerTest::isAnIndependentWindowWithFocusOnOpen()
{
    QCOMPARE(m_picker->objectName(), QString("Form2"));
    QCOMPARE(m_picker->windowTitle(), QString("OPEN FILES ENDING IN .KIVEL: EXPORT AS SUMMARY FROM NET STUMBLER"));
    QVERIFY(m_picker->isWindow());
    QVERIFY(!m_picker->parentWidget());
    // The window starts at 489 by 320. Unequal minimum and maximum sizes and the maximise hint
    // make it resizable.
    QCOMPARE(m_picker->size(), QSize(489, 320));
    QVERIFY(m_picker->minimumSize() != m_picker->maximumSize());
    QVERIFY(m_picker->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Command1 is the Open button, as its text check below shows.
    QCOMPARE(m_picker->focusWidget(), control<QWidget>(m_picker, "Command1"));
    for (const char* name : {"Command1", "Command2"}) {
        auto* button = control<QPushButton>(m_picker, name);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }

    // Resizing moves no control.
    m_picker->resize(700, 500);
    // After the resize, File1 has the same rectangle as in the data table, so controls are not
    // anchored to the window's edges.
    QCOMPARE(control<QWidget>(m_picker, "File1")->geometry(), QRect(232, 32, 249, 249));
}

void FilePickerTest::controlsSitWhereTheyBelong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Each row is a control name and its rectangle in the picker as x, y, width, height. For
    // example, Command2 ends at 400 + 81 = 481, the same right edge as File1 at 232 + 249.
    QTest::newRow("Drive1") << "Drive1" << QRect(8, 8, 217, 21);
    QTest::newRow("Dir1") << "Dir1" << QRect(8, 32, 217, 276);
    QTest::newRow("Text1") << "Text1" << QRect(232, 8, 249, 19);
    QTest::newRow("File1") << "File1" << QRect(232, 32, 249, 249);
    QTest::newRow("Command1") << "Command1" << QRect(312, 288, 81, 25);
    QTest::newRow("Command2") << "Command2" << QRect(400, 288, 81, 25);
}

void FilePickerTest::controlsSitWhereTheyBelong()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* found = control<QWidget>(m_picker, qPrintable(name));
    QCOMPARE(found->parentWidget(), m_picker);
    QCOMPARE(found->geometry(), geometry);

    // These checks repeat in every data row because they do not depend on it.
    QCOMPARE(control<QPushButton>(m_picker, "Command1")->text(), QString("Open"));
    QCOMPARE(control<QPushButton>(m_picker, "Command2")->text(), QString("Cancel"));
    QStringList tabOrder;
    // Following the focus chain until it returns to the picker yields the tab order. Keeping only
    // direct children leaves out nested widgets.
    for (QWidget* widget = m_picker->nextInFocusChain(); widget != m_picker; widget = widget->nextInFocusChain()) {
        if (widget->parentWidget() == m_picker)
            tabOrder.append(widget->objectName());
    }
    QCOMPARE(tabOrder, QStringList({"Command1", "Command2", "Drive1", "Dir1", "File1", "Text1"}));
}

void FilePickerTest::startsInTheWorkingFolder()
{
    // canonicalPath resolves links, so a linked scratch path still compares equal with the
    // picker's folder.
    const QString working = QDir(m_run->workingFolder()).canonicalPath();
    QCOMPARE(m_picker->folder(), working);

    auto* drives = control<QComboBox>(m_picker, "Drive1");
    QCOMPARE(drives->itemText(0), QString("/"));
    QVERIFY(drives->currentIndex() >= 0);
    const QString drive = drives->currentText();
    // The root drive already ends in '/'; adding '/' to any other drive keeps "/mnt" from matching
    // "/mntx".
    QVERIFY(working.startsWith(drive == "/" ? drive : drive + "/"));

    // The path from the drive down, then the visible subfolders, one level deeper.
    QStringList expected;
    QString indent;
    // Each level below the drive is indented two more spaces. For example, drive "/" and working
    // folder "/tmp/run" give "/", "  tmp", "    run", and then the subfolders at six spaces.
    for (const QString& folder : QDir(drive).relativeFilePath(working).split('/', Qt::SkipEmptyParts)) {
        indent += "  ";
        expected.append(indent + folder);
    }
    expected.prepend(drive);
    // folder.kivel is a folder whose name ends like an export: it is listed among folders and not
    // among files.
    expected.append(indent + "  folder.kivel");
    expected.append(indent + "  walks");
    QCOMPARE(listedFolders(m_picker), expected);
    QCOMPARE(control<QTreeWidget>(m_picker, "Dir1")->currentItem()->text(0), QDir(working).dirName());
}

void FilePickerTest::listsOnlyVisibleExports()
{
    // The uppercase DRIVE.KIVEL shows that the extension matches in any case; no file starts
    // selected and the name box starts empty.
    QCOMPARE(listedFiles(m_picker), QStringList({"DRIVE.KIVEL", "walk.kivel"}));
    QCOMPARE(selectedFiles(m_picker), QStringList {});
    QCOMPARE(nameBoxText(), QString());
}

void FilePickerTest::clickingAFileFillsTheNameBox()
{
    auto* nameBox = control<QLineEdit>(m_picker, "Text1");
    QVERIFY(nameBox->isReadOnly());
    QCOMPARE(nameBox->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    QVERIFY(clickFile(m_picker, "walk.kivel"));
    QCOMPARE(nameBoxText(), QString("walk.kivel"));
    QVERIFY(clickFile(m_picker, "DRIVE.KIVEL"));
    QCOMPARE(selectedFiles(m_picker), QStringList {"DRIVE.KIVEL"});
    QCOMPARE(nameBoxText(), QString("DRIVE.KIVEL"));
    // The Down key moves the selection to the next file and fills the name box just as a click
    // does.
    QTest::keyClick(control<QListWidget>(m_picker, "File1"), Qt::Key_Down);
    QCOMPARE(selectedFiles(m_picker), QStringList {"walk.kivel"});
    QCOMPARE(nameBoxText(), QString("walk.kivel"));
}

void FilePickerTest::singleClickOnFolderOnlyHighlightsIt()
{
    QVERIFY(clickFile(m_picker, "walk.kivel"));
    const QString folder = m_picker->folder();
    QVERIFY(clickFolder(m_picker, "walks"));
    // A single click changes neither the folder, the file list nor the selected file.
    QCOMPARE(m_picker->folder(), folder);
    QCOMPARE(listedFiles(m_picker), QStringList({"DRIVE.KIVEL", "walk.kivel"}));
    QCOMPARE(selectedFiles(m_picker), QStringList {"walk.kivel"});
}

void FilePickerTest::doubleClickOnFolderOpensIt()
{
    const QString working = m_picker->folder();
    QVERIFY(clickFile(m_picker, "walk.kivel"));
    QVERIFY(doubleClickFolder(m_picker, "walks"));
    QCOMPARE(m_picker->folder(), working + "/walks");
    QCOMPARE(listedFiles(m_picker), QStringList {"park.kivel"});
    QCOMPARE(selectedFiles(m_picker), QStringList {});
    // The selection is cleared by the folder change, but the name box keeps the last clicked name.
    QCOMPARE(nameBoxText(), QString("walk.kivel"));
    QVERIFY(listedFolders(m_picker).last().endsWith("  walks"));

    // Back up through the path.
    QVERIFY(clickFile(m_picker, "park.kivel"));
    // Double-clicking the working folder's entry on the path goes back up to it.
    QVERIFY(doubleClickFolder(m_picker, QDir(working).dirName()));
    QCOMPARE(m_picker->folder(), working);
    QCOMPARE(listedFiles(m_picker), QStringList({"DRIVE.KIVEL", "walk.kivel"}));
    QCOMPARE(selectedFiles(m_picker), QStringList {});
    QCOMPARE(nameBoxText(), QString("park.kivel"));
}

void FilePickerTest::openWithoutSelectionReportsAndChangesNothing_data()
{
    // When this is true, a file is clicked and the folder is then left, so the name box is filled
    // while nothing is selected.
    QTest::addColumn<bool>("leftFolder");
    QTest::newRow("nothing selected yet") << false;
    QTest::newRow("selection gone with a change of folder") << true;
}

void FilePickerTest::openWithoutSelectionReportsAndChangesNothing()
{
    QFETCH(bool, leftFolder);
    if (leftFolder) {
        QVERIFY(clickFile(m_picker, "walk.kivel"));
        QVERIFY(doubleClickFolder(m_picker, "walks"));
    }
    const QString folder = m_picker->folder();
    const QString name = nameBoxText();

    pressOpen(m_picker);
    // The notice is shown before the error even when nothing can be opened.
    QCOMPARE(shownMessages(), QStringList({kConversionNotice, kFileOpenErrorMessage}));
    QVERIFY(m_picker->isVisible());
    // The main window stays minimised with both buttons disabled, as opening the picker left them.
    QVERIFY(m_run->mainWindow().isMinimized());
    QVERIFY(!control<QPushButton>(&m_run->mainWindow(), "Command1")->isEnabled());
    QVERIFY(!control<QPushButton>(&m_run->mainWindow(), "Command2")->isEnabled());
    QCOMPARE(m_picker->folder(), folder);
    QCOMPARE(nameBoxText(), name);
}

void FilePickerTest::openConvertsTheSelectedFileOfTheShownFolder()
{
    QVERIFY(doubleClickFolder(m_picker, "walks"));
    QVERIFY(clickFile(m_picker, "park.kivel"));
    pressOpen(m_picker);
    QCOMPARE(shownMessages(), QStringList {kConversionNotice});
    QVERIFY(!m_picker->isVisible());

    // Pressing the main window's Command1 writes map.html to the desktop folder. Finding the park
    // file's text but not walk.kivel's shows that only the file in the shown folder was converted.
    QTest::mouseClick(control<QPushButton>(&m_run->mainWindow(), "Command1"), Qt::LeftButton);
    QFile page(m_run->desktopFolder() + "/map.html");
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray text = page.readAll();
    QVERIFY(text.contains("parkwifi"));
    QVERIFY(!text.contains("homenet"));
}

void FilePickerTest::cancelRestoresTheMainWindow()
{
    QVERIFY(clickFile(m_picker, "walk.kivel"));
    pressCancel(m_picker);
    QVERIFY(!m_picker->isVisible());
    QVERIFY(!m_run->mainWindow().isMinimized());
    QVERIFY(m_run->messageBoxes.shown.empty());
    // Cancel restores the main window but leaves Command1 disabled, because nothing was converted.
    QVERIFY(!control<QPushButton>(&m_run->mainWindow(), "Command1")->isEnabled());

    // Escape is no Cancel.
    m_run->openPicker();
    QTest::keyClick(m_picker, Qt::Key_Escape);
    // After Escape the picker is still visible.
    QVERIFY(m_picker->isVisible());
}

QTEST_MAIN(FilePickerTest)
#include "FilePickerTest.moc"
