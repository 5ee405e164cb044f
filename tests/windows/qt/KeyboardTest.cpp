/*
 * Drives the main window and the file picker through a WindowFixture using key presses alone, and
 * checks the accessible names a screen reader reads. A fresh fixture is built before each test
 * function or data row and destroyed after it, so no picker, selection or focus carries over. The
 * expected folder and file names depend on what the fixture's working folder holds.
 */
#include "tests/windows/qt/WindowFixture.h"
#include "windows/qt/form3.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace tarnivo;

// The windows with the keyboard alone, and as a screen reader names them.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // init and cleanup run around every test function and every data row.
    void init() { m_run = std::make_unique<WindowFixture>(); }
    void cleanup() { m_run.reset(); }

    void fromStartToAWrittenMapWithoutTheMouse();
    void altHighlightsTheMenuItemsAndEnterChoosesOne();
    void downUpHomeAndEndStartFromTheFirstFile_data();
    void downUpHomeAndEndStartFromTheFirstFile();
    void everyControlHasAName_data();
    void everyControlHasAName();

private:
    Form1& mainWindow() { return m_run->mainWindow(); }
    // Focus is set first so keys that move focus, such as Tab, start from this widget rather than
    // whichever widget last had focus.
    static void press(QWidget* widget, Qt::Key key)
    {
        widget->setFocus();
        QTest::keyClick(widget, key);
    }

    // Owned by the test object and reset in cleanup, which closes the fixture's windows.
    std::unique_ptr<WindowFixture> m_run;
};

// Walks the whole task by keyboard. Tab in the instructions types nothing. End then Return opens
// the last subfolder in the picker, and Down selects its first file. Return on the picker's Open
// converts that file. Tab then reaches the now-enabled map command, and Return on it writes
// map.html to the fixture's desktop folder.
void KeyboardTest::fromStartToAWrittenMapWithoutTheMouse()
{
    // Before a log is opened both commands are disabled: Tab has nowhere
    // to go, and types nothing into the instructions.
    auto* instructions = control<QPlainTextEdit>(&mainWindow(), "Text3");
    const QString text = instructions->toPlainText();
    press(instructions, Qt::Key_Tab);
    QCOMPARE(instructions->toPlainText(), text);

    Form2* picker = m_run->openPicker();
    QVERIFY(picker);
    // End to the working folder's last subfolder, Enter to open it.
    auto* folders = control<QTreeWidget>(picker, "Dir1");
    // End moves to the last folder item, which in the fixture's working folder is "walks".
    press(folders, Qt::Key_End);
    QCOMPARE(folders->currentItem()->text(0), QString("walks"));
    QTest::keyClick(folders, Qt::Key_Return);
    QCOMPARE(picker->folder(), m_run->workingFolder() + "/walks");
    // Down selects the first file, and Enter on Open converts it.
    press(control<QListWidget>(picker, "File1"), Qt::Key_Down);
    QCOMPARE(selectedFiles(picker), QStringList {"park.kivel"});
    press(control<QPushButton>(picker, "Command1"), Qt::Key_Return);
    auto* mapCommand = control<QPushButton>(&mainWindow(), "Command1");
    QVERIFY(mapCommand->isEnabled());

    // Tab from the instructions reaches the map command, and Enter presses it.
    press(instructions, Qt::Key_Tab);
    QCOMPARE(mainWindow().focusWidget(), mapCommand);
    QTest::keyClick(mapCommand, Qt::Key_Return);
    QFile page(m_run->desktopFolder() + "/map.html");
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The page must contain text taken from the converted park.kivel.
    QVERIFY(page.readAll().contains("parkwifi"));
}

// Alt takes the keyboard to the menu bar, which shows the item the arrows
// reach as it shows one under the mouse; Enter chooses it.
void KeyboardTest::altHighlightsTheMenuItemsAndEnterChoosesOne()
{
    // The first menu bar action is taken as Open and the second as About. The highlight is judged
    // by comparing the pixels of Open's area before and after, not any style state.
    QMenuBar* menuBar = mainWindow().menuBar();
    QAction* open = menuBar->actions().at(0);
    QAction* about = menuBar->actions().at(1);
    const QRect openPlace = menuBar->actionGeometry(open);
    const QImage plain = menuBar->grab().toImage().copy(openPlace);

    // Alt is sent from an ordinary focused control, as a user would press it.
    press(control<QPlainTextEdit>(&mainWindow(), "Text3"), Qt::Key_Alt);
    QCOMPARE(menuBar->activeAction(), open);
    QVERIFY(menuBar->grab().toImage().copy(openPlace) != plain);
    QTest::keyClick(menuBar, Qt::Key_Right);
    QCOMPARE(menuBar->activeAction(), about);
    // Moving to About must return Open's area to its plain pixels, so only the item reached is
    // highlighted.
    QVERIFY(menuBar->grab().toImage().copy(openPlace) == plain);
    QTest::keyClick(menuBar, Qt::Key_Left);
    // Left returns to Open, and Return on it must create the picker.
    QTest::keyClick(menuBar, Qt::Key_Return);
    QVERIFY(m_run->mainWindow().picker());
}

// With nothing selected, Down, Up and Home each select the first listed file, and End selects the
// last. This assumes the working folder lists "DRIVE.KIVEL" first and "walk.kivel" last.
void KeyboardTest::downUpHomeAndEndStartFromTheFirstFile_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Down") << int(Qt::Key_Down) << "DRIVE.KIVEL";
    QTest::newRow("Up") << int(Qt::Key_Up) << "DRIVE.KIVEL";
    QTest::newRow("Home") << int(Qt::Key_Home) << "DRIVE.KIVEL";
    QTest::newRow("End") << int(Qt::Key_End) << "walk.kivel";
}

void KeyboardTest::downUpHomeAndEndStartFromTheFirstFile()
{
    QFETCH(int, key);
    QFETCH(QString, selected);
    Form2* picker = m_run->openPicker();
    QVERIFY(picker);
    auto* files = control<QListWidget>(picker, "File1");
    QCOMPARE(listedFiles(picker).first(), QString("DRIVE.KIVEL"));
    // The key is stored as an int in the data table and cast back to Qt::Key here.
    press(files, static_cast<Qt::Key>(key));
    QCOMPARE(selectedFiles(picker), QStringList {selected});
    // Once a file is selected, the keys move on from it.
    if (key == Qt::Key_Down) {
        QTest::keyClick(files, Qt::Key_Down);
        QCOMPARE(selectedFiles(picker), QStringList {listedFiles(picker).at(1)});
    }
}

// Each row gives the window's objectName, the control's objectName and the accessible name
// expected for it. The button rows take their names from the caption constants.
void KeyboardTest::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("instructions") << "Form1"
                                  << "Text3"
                                  << "Instructions";
    QTest::newRow("map command") << "Form1"
                                 << "Command1" << QString::fromLatin1(kMapCommandCaption);
    QTest::newRow("Earth command") << "Form1"
                                   << "Command2" << QString::fromLatin1(kEarthCommandCaption);
    QTest::newRow("drive list") << "Form2"
                                << "Drive1"
                                << "Drive";
    QTest::newRow("folder list") << "Form2"
                                 << "Dir1"
                                 << "Folders";
    QTest::newRow("file list") << "Form2"
                               << "File1"
                               << "Files";
    QTest::newRow("name box") << "Form2"
                              << "Text1"
                              << "File name";
    QTest::newRow("Open") << "Form2"
                          << "Command1" << QString::fromLatin1(kPickerOpenCaption);
    QTest::newRow("Cancel") << "Form2"
                            << "Command2" << QString::fromLatin1(kPickerCancelCaption);
}

void KeyboardTest::everyControlHasAName()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* parent = &mainWindow();
    // Form2 rows need the picker, so it is opened first; a null result fails the next check.
    if (window == "Form2")
        parent = m_run->openPicker();
    QVERIFY(parent);
    auto* widget = parent->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    // A combo box on Linux is named by the label it is the buddy of.
    const auto labels = accessible->relations(QAccessible::Label);
    const QString named =
        labels.isEmpty() ? accessible->text(QAccessible::Name) : labels.first().first->text(QAccessible::Name);
    QCOMPARE(named, name);
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
