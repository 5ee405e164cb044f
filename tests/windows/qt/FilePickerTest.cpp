/*
 * Drives the file picker window Form2 through Qt Test, as the main window's Open shows it. init
 * builds a fresh WindowFixture and opens the picker from it, and cleanup drops the fixture, so
 * every test starts in the working folder with nothing selected. Tests find controls by object
 * name and go through the fixture's helpers to click files and folders and to press Open or
 * Cancel. They then check the picker's folder, lists and name box, the messages recorded by the
 * fixture's message boxes, and the main window's Command1 and Command2. A conversion's result is
 * read back through savedPage, which presses Command1 and reads map.html from the desktop folder.
 */
#include "tests/windows/qt/WindowFixture.h"

#include "windows/ConversionRun.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// A NetStumbler log of four entries, three with a fix, as the conversion
// tests write it.
QByteArray ns1Walk()
{
    // Reads the stored log from the test data folder; a file that cannot be opened gives an empty
    // array here rather than failing.
    QFile file(QStringLiteral(TARNIVO_TEST_DATA "/ns1_version12_walk.ns1"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

using namespace tarnivo;

// The picker as the user drives it from the main window's Open menu item.
class FilePickerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Dropping the fixture destroys its windows, including the picker m_picker points at.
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
    void openReportsWhatTheFileHeld_data();
    void openReportsWhatTheFileHeld();
    void conversionRunsBehindAProgressDialog();
    void cancelledConversionLeavesTheRunAsItWas();
    void endingsAreToldAsTheCommandLineTellsThem_data();
    void endingsAreToldAsTheCommandLineTellsThem();

private:
    QStringList shownMessages() const;
    QString nameBoxText() const { return control<QLineEdit>(m_picker, "Text1")->text(); }
    // Writes an export into the folder "walks", which the file list shows
    // anew when it is opened.
    void writeExport(const QString& name, const QByteArray& contents) const;
    QByteArray savedPage();

    std::unique_ptr<WindowFixture> m_run;
    // Points into the fixture's windows; set again by init and by every later openPicker a test
    // keeps.
    Form2* m_picker = nullptr;
};

void FilePickerTest::init()
{
    m_run = std::make_unique<WindowFixture>();
    // The QVERIFY stops the test at once when the fixture could not show a picker.
    m_picker = m_run->openPicker();
    QVERIFY(m_picker);
}

QStringList FilePickerTest::shownMessages() const
{
    QStringList texts;
    // Converts the recorded messages from UTF-8 strings so they can be compared with QStringList
    // rows.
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
    QCOMPARE(m_picker->size(), QSize(489, 320));
    // Unlike the About box, the picker can be resized, and it has a maximise button.
    QVERIFY(m_picker->minimumSize() != m_picker->maximumSize());
    QVERIFY(m_picker->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The focus starts on Open, yet neither button is default or auto-default, so Return presses
    // no button by role.
    QCOMPARE(m_picker->focusWidget(), control<QWidget>(m_picker, "Command1"));
    for (const char* name : {"Command1", "Command2"}) {
        auto* button = control<QPushButton>(m_picker, name);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }

    // Resizing moves no control.
    m_picker->resize(700, 500);
    // Even at 700 by 500 the file list keeps the position and size it had at 489 by 320.
    QCOMPARE(control<QWidget>(m_picker, "File1")->geometry(), QRect(232, 32, 249, 249));
}

void FilePickerTest::controlsSitWhereTheyBelong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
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

    QCOMPARE(control<QPushButton>(m_picker, "Command1")->text(), QString("Open"));
    QCOMPARE(control<QPushButton>(m_picker, "Command2")->text(), QString("Cancel"));
    QStringList tabOrder;
    // Walks the focus chain from the picker until it comes back round, keeping the picker's own
    // children that take focus, which gives the Tab order.
    for (QWidget* widget = m_picker->nextInFocusChain(); widget != m_picker; widget = widget->nextInFocusChain()) {
        if (widget->parentWidget() == m_picker && widget->focusPolicy() != Qt::NoFocus)
            tabOrder.append(widget->objectName());
    }
    QCOMPARE(tabOrder, QStringList({"Command1", "Command2", "Drive1", "Dir1", "File1", "Text1"}));
}

void FilePickerTest::startsInTheWorkingFolder()
{
    // Resolves links so the comparison matches the picker's folder even when the scratch folder's
    // path passes through a link.
    const QString working = QDir(m_run->workingFolder()).canonicalPath();
    QCOMPARE(m_picker->folder(), working);

    auto* drives = control<QComboBox>(m_picker, "Drive1");
    QCOMPARE(drives->itemText(0), QString("/"));
    QVERIFY(drives->currentIndex() >= 0);
    const QString drive = drives->currentText();
    // The root drive "/" already ends in a separator; another drive, such as "/mnt/usb", is
    // checked as the prefix "/mnt/usb/" so a sibling such as "/mnt/usbx" does not count.
    QVERIFY(working.startsWith(drive == "/" ? drive : drive + "/"));

    // The path from the drive down, then the visible subfolders, one level deeper.
    QStringList expected;
    QString indent;
    // Each path part below the drive is indented two more spaces: with drive "/" and working
    // folder "/tmp/w", the list is "/", "  tmp", "    w", then the subfolders at six spaces.
    for (const QString& folder : QDir(drive).relativeFilePath(working).split('/', Qt::SkipEmptyParts)) {
        indent += "  ";
        expected.append(indent + folder);
    }
    expected.prepend(drive);
    // A folder whose name ends in .kivel is listed among the folders, not the files.
    expected.append(indent + "  folder.kivel");
    expected.append(indent + "  walks");
    QCOMPARE(listedFolders(m_picker), expected);
    QCOMPARE(control<QTreeWidget>(m_picker, "Dir1")->currentItem()->text(0), QDir(working).dirName());
}

void FilePickerTest::listsOnlyVisibleExports()
{
    // The file list holds exactly these two names, and a fresh picker has neither a selection nor
    // a name in the name box.
    QCOMPARE(listedFiles(m_picker), QStringList({"DRIVE.KIVEL", "walk.kivel"}));
    QCOMPARE(selectedFiles(m_picker), QStringList {});
    QCOMPARE(nameBoxText(), QString());
}

void FilePickerTest::clickingAFileFillsTheNameBox()
{
    auto* nameBox = control<QLineEdit>(m_picker, "Text1");
    // The name box is read-only and centred: it is filled only by a selection in the file list.
    QVERIFY(nameBox->isReadOnly());
    QCOMPARE(nameBox->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    QVERIFY(clickFile(m_picker, "walk.kivel"));
    QCOMPARE(nameBoxText(), QString("walk.kivel"));
    QVERIFY(clickFile(m_picker, "DRIVE.KIVEL"));
    QCOMPARE(selectedFiles(m_picker), QStringList {"DRIVE.KIVEL"});
    QCOMPARE(nameBoxText(), QString("DRIVE.KIVEL"));
    // The Down arrow moves the selection from DRIVE.KIVEL to walk.kivel, and the name box follows
    // a keyboard selection just as it follows a click.
    QTest::keyClick(control<QListWidget>(m_picker, "File1"), Qt::Key_Down);
    QCOMPARE(selectedFiles(m_picker), QStringList {"walk.kivel"});
    QCOMPARE(nameBoxText(), QString("walk.kivel"));
}

void FilePickerTest::singleClickOnFolderOnlyHighlightsIt()
{
    QVERIFY(clickFile(m_picker, "walk.kivel"));
    const QString folder = m_picker->folder();
    // A single click on a folder entry changes neither the shown folder, its file list nor the
    // file selection.
    QVERIFY(clickFolder(m_picker, "walks"));
    QCOMPARE(m_picker->folder(), folder);
    QCOMPARE(listedFiles(m_picker), QStringList({"DRIVE.KIVEL", "walk.kivel"}));
    QCOMPARE(selectedFiles(m_picker), QStringList {"walk.kivel"});
}

void FilePickerTest::doubleClickOnFolderOpensIt()
{
    const QString working = m_picker->folder();
    QVERIFY(clickFile(m_picker, "walk.kivel"));
    // Opening a folder clears the file selection, but the name box keeps the last name chosen.
    QVERIFY(doubleClickFolder(m_picker, "walks"));
    QCOMPARE(m_picker->folder(), working + "/walks");
    QCOMPARE(listedFiles(m_picker), QStringList {"park.kivel"});
    QCOMPARE(selectedFiles(m_picker), QStringList {});
    QCOMPARE(nameBoxText(), QString("walk.kivel"));
    // The opened folder becomes the last entry of the folder tree.
    QVERIFY(listedFolders(m_picker).last().endsWith("  walks"));

    // Back up through the path.
    QVERIFY(clickFile(m_picker, "park.kivel"));
    // Double-clicking an entry higher up the path goes back to that folder.
    QVERIFY(doubleClickFolder(m_picker, QDir(working).dirName()));
    QCOMPARE(m_picker->folder(), working);
    QCOMPARE(listedFiles(m_picker), QStringList({"DRIVE.KIVEL", "walk.kivel"}));
    QCOMPARE(selectedFiles(m_picker), QStringList {});
    QCOMPARE(nameBoxText(), QString("park.kivel"));
}

void FilePickerTest::writeExport(const QString& name, const QByteArray& contents) const
{
    // Writes into the walks folder under the working folder, which the fixture already lists as a
    // subfolder.
    QFile file(m_run->workingFolder() + "/walks/" + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(contents) == contents.size());
}

QByteArray FilePickerTest::savedPage()
{
    // Pressing the main window's Command1 saves map.html to the desktop; a page that was not saved
    // reads as an empty array.
    QTest::mouseClick(control<QPushButton>(&m_run->mainWindow(), "Command1"), Qt::LeftButton);
    QFile page(m_run->desktopFolder() + "/map.html");
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

// A large export: a conversion that lasts long enough to be watched.
QByteArray largeExport()
{
    QByteArray text;
    // Each of the 300000 records has its own network name, net0 up to net299999.
    for (int i = 0; i < 300000; ++i)
        text += "N 38.9594100\tW 98.2617200\t( net" + QByteArray::number(i) + " )\tBSS\t( 00:11:22:33:44:55 )\r\n";
    return text;
}

void FilePickerTest::openReportsWhatTheFileHeld_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("converted");
    const QByteArray record = "N 38.9594100\tW 98.2617200\t( net )\tBSS\t( 00:11:22:33:44:55 )\r\n";
    QTest::newRow("skipped lines") << "Exported by hand\r\n" + record + "N 99\tW 1\r\n" + record
                                   << QStringList({"x.kivel: 2 lines skipped\n1: not a record: does not begin with a "
                                                   "latitude\n3: fewer than the five fields of a record (latitude, "
                                                   "longitude, SSID, type, MAC)"})
                                   << true;
    // Seven bad lines give a count of 7 and the first five reasons, followed by "...".
    QByteArray many;
    for (int i = 0; i < 7; ++i)
        many += "garbage\r\n";
    QTest::newRow("more skipped lines than listed")
        << many + record
        << QStringList({"x.kivel: 7 lines skipped\n1: not a record: does not begin with a latitude\n2: not a "
                        "record: does not begin with a latitude\n3: not a record: does not begin with a latitude\n4: "
                        "not a record: does not begin with a latitude\n5: not a record: does not begin with a "
                        "latitude\n..."})
        << true;
    // A file with no access point is reported and leaves the commands disabled.
    QTest::newRow("no access point") << QByteArray("# only a comment\r\n")
                                     << QStringList({"x.kivel: no access points found"}) << false;
    QTest::newRow("WiGLE CSV saved as kivel")
        << QByteArray(
               "WigleWifi-1.4,appRelease=2.26\nMAC,SSID,CurrentLatitude,CurrentLongitude,Type\n"
               "00:11:22:33:44:55,net,38.95941,-98.26172,WIFI\n")
        << QStringList() << true;
    QTest::newRow("CSV of another kind")
        << QByteArray("BSSID,ESSID,Lat,Lon\n00:11:22:33:44:55,net,38.9,-98.2\n")
        << QStringList({"x.kivel: not a log Tarnivo can read: a CSV without WiGLE's columns (expected a NetStumbler "
                        ".ns1 log, a Kismet netxml, a Kismet .kismet log, a WiGLE CSV or a wi-scan summary export)"})
        << false;
    // The explicit length of 10 keeps the embedded zero bytes in the array.
    QTest::newRow("gzip") << QByteArray("\x1F\x8B\x08\0\0\0\0\0\0\x03", 10)
                          << QStringList({"x.kivel: compressed: unpack it first"}) << false;
    const QByteArray ns1Log = ns1Walk();
    QTest::newRow("NetStumbler log saved as kivel") << ns1Log << QStringList() << true;
    // Cutting 10 bytes off the end damages the log, yet the row expects it converted: the access
    // points read before the damage are used.
    QTest::newRow("damaged NetStumbler log")
        << ns1Log.left(ns1Log.size() - 10) << QStringList({"x.kivel: damaged after 3 of 4 access points (byte 640)"})
        << true;
    // The refusal names the file, then the line and column of the broken markup.
    QTest::newRow("netxml broken after a network")
        << QByteArray(
               "<?xml version=\"1.0\"?>\n<detection-run>\n<wireless-network><BSSID>00:11:22:33:44:55</BSSID>"
               "<gps-info><peak-lat>38.9</peak-lat><peak-lon>-98.2</peak-lon></gps-info></wireless-network>\n"
               "<wireless-network></bssid>\n")
        << QStringList({"x.kivel:4:21: mismatched tag"}) << false;
}

// Skipped lines, a file without access points and a file refused are told;
// such a file changes neither the commands nor the picker. Logs of every
// kind convert whatever their name.
void FilePickerTest::openReportsWhatTheFileHeld()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, messages);
    QFETCH(bool, converted);
    // Each row writes its contents as x.kivel, opens walks, selects the file and presses Open.
    writeExport("x.kivel", contents);
    QVERIFY(doubleClickFolder(m_picker, "walks"));
    QVERIFY(clickFile(m_picker, "x.kivel"));
    pressOpen(m_picker);
    // Every Open shows the conversion notice first, then the row's own messages.
    QCOMPARE(shownMessages(), QStringList({kConversionNotice}) + messages);
    QCOMPARE(control<QPushButton>(&m_run->mainWindow(), "Command1")->isEnabled(), converted);
    // The picker hides only after a conversion that gave access points.
    QCOMPARE(m_picker->isVisible(), !converted);
}

void FilePickerTest::conversionRunsBehindAProgressDialog()
{
    writeExport("large.kivel", largeExport());
    QVERIFY(doubleClickFolder(m_picker, "walks"));
    QVERIFY(clickFile(m_picker, "large.kivel"));
    bool dialogShown = false;
    bool windowsResponded = false;
    // A zero-delay timer runs only when the event loop does, and that happens here while pressOpen
    // converts, so windowsResponded shows the loop ran during the conversion.
    QTimer::singleShot(0, [&] {
        // The event loop runs while the conversion does.
        windowsResponded = true;
        const auto* dialog = m_picker->findChild<QProgressDialog*>(QStringLiteral("progress"));
        dialogShown = dialog && dialog->isVisible() && dialog->labelText() == "Converting large.kivel";
    });
    pressOpen(m_picker);
    QVERIFY(windowsResponded);
    QVERIFY(dialogShown);
    // Once the conversion ends, no dialog named "progress" remains under the picker.
    QVERIFY(!m_picker->findChild<QProgressDialog*>(QStringLiteral("progress")));
    QVERIFY(control<QPushButton>(&m_run->mainWindow(), "Command1")->isEnabled());
    QVERIFY(savedPage().contains("anet299999300000"));
}

// Cancel gives the file up: the page is the one of the files before it.
void FilePickerTest::cancelledConversionLeavesTheRunAsItWas()
{
    QVERIFY(clickFile(m_picker, "walk.kivel"));
    pressOpen(m_picker);
    const QByteArray pageBefore = savedPage();
    QVERIFY(pageBefore.contains("homenet"));

    writeExport("large.kivel", largeExport());
    // After the first conversion hid the picker, Open from the main window shows it again.
    m_picker = m_run->openPicker();
    QVERIFY(doubleClickFolder(m_picker, "walks"));
    QVERIFY(clickFile(m_picker, "large.kivel"));
    // Cancels the progress dialog as soon as the event loop runs during the conversion.
    QTimer::singleShot(0, [&] {
        auto* dialog = m_picker->findChild<QProgressDialog*>(QStringLiteral("progress"));
        QVERIFY(dialog);
        dialog->cancel();
    });
    pressOpen(m_picker);
    // One notice for each Open and nothing else: a cancelled conversion shows no message of its
    // own.
    QCOMPARE(shownMessages(), QStringList({kConversionNotice, kConversionNotice}));
    // The picker stays shown and the saved page matches the one made before the cancelled file.
    QVERIFY(m_picker->isVisible());
    QCOMPARE(savedPage(), pageBefore);
}

void FilePickerTest::endingsAreToldAsTheCommandLineTellsThem_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<QStringList>("messages");
    // The ending goes through int because the data column is an int; a cancelled conversion gives
    // no message.
    QTest::newRow("cancelled") << int(ConversionOutcome::Ending::Cancelled) << QStringList();
    QTest::newRow("out of memory") << int(ConversionOutcome::Ending::OutOfMemory)
                                   << QStringList({"out of memory while converting walk.kivel"});
    QTest::newRow("not kept") << int(ConversionOutcome::Ending::NotKept)
                              << QStringList({"Could not keep the conversion of walk.kivel: No space left on device"});
}

// The endings that no small file can bring about in a test.
void FilePickerTest::endingsAreToldAsTheCommandLineTellsThem()
{
    QFETCH(int, ending);
    QFETCH(QStringList, messages);
    ConversionOutcome outcome;
    outcome.ending = static_cast<ConversionOutcome::Ending>(ending);
    // The second part of keepingFailure is the reason shown after the colon in the not-kept
    // message.
    outcome.keepingFailure = {"", "No space left on device"};
    QStringList shown;
    for (const std::string& message : conversionMessages(outcome, "walk.kivel"))
        shown.append(QString::fromStdString(message));
    QCOMPARE(shown, messages);
}

void FilePickerTest::openWithoutSelectionReportsAndChangesNothing_data()
{
    QTest::addColumn<bool>("leftFolder");
    QTest::newRow("nothing selected yet") << false;
    QTest::newRow("selection gone with a change of folder") << true;
}

void FilePickerTest::openWithoutSelectionReportsAndChangesNothing()
{
    QFETCH(bool, leftFolder);
    // Selecting a file and then opening another folder clears the selection before Open is
    // pressed.
    if (leftFolder) {
        QVERIFY(clickFile(m_picker, "walk.kivel"));
        QVERIFY(doubleClickFolder(m_picker, "walks"));
    }
    const QString folder = m_picker->folder();
    const QString name = nameBoxText();

    pressOpen(m_picker);
    // Open without a selection shows the notice and then the file-open error, and leaves the
    // picker shown, the main window minimised and both commands disabled.
    QCOMPARE(shownMessages(), QStringList({kConversionNotice, kFileOpenErrorMessage}));
    QVERIFY(m_picker->isVisible());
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
    // With park.kivel the first file converted in this run, the page holds parkwifi and not
    // homenet.
    QCOMPARE(shownMessages(), QStringList {kConversionNotice});
    QVERIFY(!m_picker->isVisible());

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
    // Cancel hides the picker and restores the main window, showing no message and enabling no
    // command.
    pressCancel(m_picker);
    QVERIFY(!m_picker->isVisible());
    QVERIFY(!m_run->mainWindow().isMinimized());
    QVERIFY(m_run->messageBoxes.shown.empty());
    QVERIFY(!control<QPushButton>(&m_run->mainWindow(), "Command1")->isEnabled());

    // Escape is no Cancel.
    m_run->openPicker();
    // The picker is shown again, and Escape leaves it open.
    QTest::keyClick(m_picker, Qt::Key_Escape);
    QVERIFY(m_picker->isVisible());
}

// Creates the QApplication and runs every slot; the moc include supplies the Q_OBJECT code for a
// class declared in this source file.
QTEST_MAIN(FilePickerTest)
#include "FilePickerTest.moc"
