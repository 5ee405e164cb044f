/*
 * Drives the About box through Qt Test as a user would, by mouse, keyboard and window close. Each
 * slot calls showBox, which passes the guarded pointer m_box to showAboutBox, so a second call
 * while a box is open gets that same box back. The slots then check the box's layout, labels,
 * button roles, the System Info tool, unloading and painted pixels. init rebuilds the four
 * recording fakes so every test starts with empty records. cleanup deletes any box still open and
 * runs the posted deletions, and tests that close the box call processDeletions before looking at
 * m_box.
 */
#include "platform/ProgramVersion.h"
#include "tests/support/InMemoryRegistry.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/RecordingProgramStarter.h"
#include "tests/windows/qt/WindowControl.h"
#include "windows/qt/form3.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <string>
#include <utility>
#include <vector>

using namespace tarnivo;

using namespace std::string_literals;

namespace {

// The base the Donate page is built from: escapePressesDonate expects this text followed by
// "/donate.html" in the opener's record.
const std::string kSiteBase = "https://maps.example.net";
// Registry key under the local machine root where tests put a PATH value that the System Info
// button reads and starts.
const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// What the version label shows: the version the program was built as.
const QString kVersionLabel = QStringLiteral("Version ") + QString::fromLatin1(kVersionText);

// Runs the deletions that closing a window has scheduled.
void processDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

// Qt Test runs each private slot as one test, calling init before it and cleanup after it, and
// runs a slot once for each row its _data slot adds.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowHasFixedDialogLook();
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void loadFillsLabels();
    void donateIsDefaultAndCancelButton();
    void escapePressesDonate();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void tabMovesBetweenCommands();
    void altSPressesSystemInfo();
    void systemInfoStartsRegisteredTool_data();
    void systemInfoStartsRegisteredTool();
    void okUnloadsBox();
    void closeButtonUnloadsBox();
    void aboutTwiceGivesOneBox();
    void aboutAfterOkGivesFreshBox();
    void separatorAndFacesAreDrawn();
    void oneLineTextsClearTheirBorders_data();
    void oneLineTextsClearTheirBorders();

private:
    form3* showBox();
    QPushButton* command(const char* name) { return control<QPushButton>(m_box, name); }

    RecordingOpener m_opener;
    RecordingMessageBoxes m_messageBoxes;
    InMemoryRegistry m_registry;
    RecordingProgramStarter m_starter;
    // Guarded pointer that turns null once the box is destroyed; it tells an unloaded box from an
    // open one, and showAboutBox gets it to find a box already shown.
    QPointer<QWidget> m_box;
};

void AboutBoxTest::init()
{
    // Assigning fresh fakes drops what the previous test recorded; the empty registry means System
    // Info finds no tool unless the test registers one.
    m_opener = RecordingOpener();
    m_messageBoxes = RecordingMessageBoxes();
    m_registry = InMemoryRegistry();
    m_starter = RecordingProgramStarter();
}

void AboutBoxTest::cleanup()
{
    // Deleting through a null QPointer deletes nothing, so tests that already unloaded the box end
    // the same way; the posted deletions are then run so no box outlives the test.
    delete m_box;
    processDeletions();
}

form3* AboutBoxTest::showBox()
{
    // Waits until the box is the active window, because several tests read
    // QApplication::focusWidget; a box that never becomes active only gives a warning here.
    form3* box = showAboutBox(m_box, kSiteBase, m_opener, m_messageBoxes, m_registry, m_starter);
    if (!QTest::qWaitForWindowActive(box))
        qWarning("the About box did not become active");
    return box;
}

void AboutBoxTest::windowHasFixedDialogLook()
{
    form3* box = showBox();
    QCOMPARE(box->objectName(), QStringLiteral("form3"));
    QCOMPARE(box->windowTitle(), QStringLiteral("About MyApp"));
    // Equal minimum and maximum sizes of 286 by 197 keep the box from being resized.
    QCOMPARE(box->size(), QSize(286, 197));
    QCOMPARE(box->minimumSize(), QSize(286, 197));
    QCOMPARE(box->maximumSize(), QSize(286, 197));
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    // Without a parent the box is a top-level window, which is why aboutTwiceGivesOneBox can count
    // it among the application's top-level widgets.
    QVERIFY(box->parentWidget() == nullptr);

    const Qt::WindowFlags flags = box->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool); // no taskbar button of its own
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(box->palette().color(QPalette::Window), QColor(255, 255, 255));
}

void AboutBoxTest::controlsStandWhereTheyBelong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("face"); // a command's face colour; invalid for labels
    QTest::addColumn<bool>("shown");

    // lblDisclaimer starts at x 296, past the right edge of the 286-wide box, and is expected
    // hidden; every other control lies within the box.
    QTest::newRow("cmdOK") << "cmdOK" << QRect(104, 168, 84, 23) << QColor(192, 192, 255) << true;
    QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(192, 168, 83, 23) << QColor(192, 192, 255) << true;
    QTest::newRow("lblDescription") << "lblDescription" << QRect(16, 75, 259, 78) << QColor() << true;
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(296, 16, 258, 55) << QColor() << false;
    QTest::newRow("title") << "title" << QRect(16, 16, 259, 32) << QColor() << true;
    QTest::newRow("lblVersion") << "lblVersion" << QRect(16, 56, 259, 15) << QColor() << true;
    QTest::newRow("Command1") << "Command1" << QRect(8, 168, 84, 23) << QColor(222, 248, 239) << true;
}

void AboutBoxTest::controlsStandWhereTheyBelong()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QColor, face);
    QFETCH(bool, shown);

    showBox();
    QWidget* widget = control<QWidget>(m_box, qPrintable(name));
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->isVisible(), shown);
    // Commands have a valid face colour and take focus by Tab and click; labels take none, which
    // keeps the Tab cycle to the three commands.
    if (face.isValid()) {
        QCOMPARE(widget->palette().color(QPalette::Button), face);
        QCOMPARE(widget->focusPolicy(), Qt::StrongFocus);
    } else {
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    }
}

void AboutBoxTest::loadFillsLabels()
{
    showBox();
    QCOMPARE(control<QLabel>(m_box, "lblVersion")->text(), kVersionLabel);
    QCOMPARE(control<QLabel>(m_box, "title")->text(), QStringLiteral("Tarnivo"));
    QVERIFY(!control<QLabel>(m_box, "lblDescription")->text().isEmpty());
    QVERIFY(control<QLabel>(m_box, "lblDescription")->wordWrap());
    QCOMPARE(control<QLabel>(m_box, "lblDisclaimer")->text(), QStringLiteral("Warning: ..."));
    QCOMPARE(command("cmdOK")->text(), QStringLiteral("OK"));
    QCOMPARE(command("cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    QCOMPARE(command("Command1")->text(), QStringLiteral("Donate"));
    for (const char* name : {"title", "lblVersion", "lblDescription"}) {
        const QLabel* label = control<QLabel>(m_box, name);
        const QRect room = label->contentsRect();
        // Measures the rectangle the wrapped text needs inside the label's contents rectangle; a
        // larger height or width than the room means part of the text would be clipped.
        const QRect needed =
            label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
        QVERIFY2(needed.height() <= room.height(), name); // no line cut off at the bottom
        QVERIFY2(needed.width() <= room.width(), name); // nor at the right
    }
}

void AboutBoxTest::donateIsDefaultAndCancelButton()
{
    // Before any button has had the focus, the roles are as set.
    m_box = new form3(kSiteBase, m_opener, m_messageBoxes, m_registry, m_starter);
    // Command1 is the box's default button, though its caption is Donate; OK and System Info are
    // not.
    QVERIFY(command("Command1")->isDefault());
    QVERIFY(!command("cmdOK")->isDefault());
    QVERIFY(!command("cmdSysInfo")->isDefault());
}

void AboutBoxTest::escapePressesDonate()
{
    showBox();
    // The focus starts on cmdOK, yet Escape presses Donate, the cancel button, rather than the
    // focused button.
    QCOMPARE(QApplication::focusWidget(), command("cmdOK"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(m_opener.opened, std::vector<std::string> {kSiteBase + "/donate.html"});
    // Running the deletions before checking m_box shows that Escape does not close the box.
    processDeletions();
    QVERIFY(m_box);
    QVERIFY(m_box->isVisible());
    QVERIFY(m_messageBoxes.shown.empty());
}

void AboutBoxTest::enterPressesFocusedButton_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<int>("donationPagesOpened");
    QTest::addColumn<int>("toolsStarted");

    // OK closes the box and starts nothing; System Info starts the registered tool once and Donate
    // opens one page, and both leave the box open.
    QTest::newRow("OK") << "cmdOK" << false << 0 << 0;
    QTest::newRow("SystemInfo") << "cmdSysInfo" << true << 0 << 1;
    QTest::newRow("Donate") << "Command1" << true << 1 << 0;
}

void AboutBoxTest::enterPressesFocusedButton()
{
    QFETCH(QString, focused);
    QFETCH(bool, staysOpen);
    QFETCH(int, donationPagesOpened);
    QFETCH(int, toolsStarted);

    // The s suffix keeps the trailing NUL in the stored value; systemInfoStartsRegisteredTool
    // expects the started path without it.
    m_registry.setValue(kLocalMachineRoot, kToolKey, "PATH", kTextValue, "/usr/bin/hardinfo\0"s);
    showBox();
    // Setting the focus by hand moves Return's target away from cmdOK, where the box put it.
    command(qPrintable(focused))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    processDeletions();

    // After the deletions run, m_box is still set only if Return left the box open.
    QCOMPARE(!m_box.isNull(), staysOpen);
    QCOMPARE(int(m_opener.opened.size()), donationPagesOpened);
    QCOMPARE(int(m_starter.started.size()), toolsStarted);
}

void AboutBoxTest::tabMovesBetweenCommands()
{
    showBox();
    QStringList visited {QApplication::focusWidget()->objectName()};
    // Three Tab presses from cmdOK pass System Info and Donate and wrap back to cmdOK, giving four
    // names.
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"cmdOK", "cmdSysInfo", "Command1", "cmdOK"}));
}

void AboutBoxTest::altSPressesSystemInfo()
{
    showBox();
    QPushButton* systemInfo = command("cmdSysInfo");
    // The ampersand in "&System Info..." is what gives the button its Alt+S shortcut.
    QCOMPARE(systemInfo->shortcut(), QKeySequence(QStringLiteral("Alt+S")));
    // The access key takes the button down at once and releases it, which
    // clicks it, a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QVERIFY(systemInfo->isDown());
    // cmdOK holds the focus but is not taken down by the access key.
    QVERIFY(!command("cmdOK")->isDown());
}

void AboutBoxTest::systemInfoStartsRegisteredTool_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<bool>("expectMessage");

    // A message is expected both when the tool fails to start and when nothing is registered; only
    // a registered tool that starts shows none.
    QTest::newRow("ToolStarts") << true << true << false;
    QTest::newRow("ToolFailsToStart") << true << false << true;
    QTest::newRow("NothingRegistered") << false << true << true;
}

void AboutBoxTest::systemInfoStartsRegisteredTool()
{
    QFETCH(bool, registered);
    QFETCH(bool, startSucceeds);
    QFETCH(bool, expectMessage);

    if (registered)
        m_registry.setValue(kLocalMachineRoot, kToolKey, "PATH", kTextValue, "/usr/bin/hardinfo\0"s);
    // Decides what the fake program starter reports for the start it records.
    m_starter.succeeds = startSucceeds;
    showBox();
    QTest::mouseClick(command("cmdSysInfo"), Qt::LeftButton);

    // With nothing registered, no start is attempted at all.
    QCOMPARE(
        m_starter.started, registered ? std::vector<std::string> {"/usr/bin/hardinfo"} : std::vector<std::string> {});
    QCOMPARE(m_messageBoxes.shown,
        expectMessage ? std::vector<std::string> {"System Information Is Unavailable At This Time"}
                      : std::vector<std::string> {});
    // Whatever System Info did, the box stays open and keeps the version text it was loaded with.
    processDeletions();
    QVERIFY(m_box);
    QCOMPARE(control<QLabel>(m_box, "lblVersion")->text(), kVersionLabel);
}

void AboutBoxTest::okUnloadsBox()
{
    showBox();
    QTest::mouseClick(command("cmdOK"), Qt::LeftButton);
    processDeletions();
    QVERIFY(m_box.isNull());
    QVERIFY(m_opener.opened.empty());
}

void AboutBoxTest::closeButtonUnloadsBox()
{
    showBox();
    QVERIFY(m_box->close());
    processDeletions();
    QVERIFY(m_box.isNull());
    QVERIFY(m_opener.opened.empty());
}

void AboutBoxTest::aboutTwiceGivesOneBox()
{
    form3* first = showBox();
    // The label is changed so a second showBox can be seen to reuse the box rather than load a new
    // one.
    control<QLabel>(m_box, "lblVersion")->setText(QStringLiteral("changed since load"));
    first->showMinimized();

    form3* second = showBox();
    QCOMPARE(second, first);
    // Showing the box again restores it from minimised.
    QVERIFY(!second->isMinimized());
    QCOMPARE(control<QLabel>(m_box, "lblVersion")->text(), QStringLiteral("changed since load"));
    // Counts the form3 windows among all top-level widgets: exactly one may exist.
    int boxes = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        boxes += qobject_cast<form3*>(window) != nullptr;
    QCOMPARE(boxes, 1);
}

void AboutBoxTest::aboutAfterOkGivesFreshBox()
{
    showBox();
    // After OK unloads the changed box, the next showBox builds a new one, whose label is back to
    // kVersionLabel.
    control<QLabel>(m_box, "lblVersion")->setText(QStringLiteral("changed since load"));
    QTest::mouseClick(command("cmdOK"), Qt::LeftButton);
    processDeletions();
    QVERIFY(m_box.isNull());

    showBox();
    QVERIFY(m_box);
    QCOMPARE(control<QLabel>(m_box, "lblVersion")->text(), kVersionLabel);
}

void AboutBoxTest::separatorAndFacesAreDrawn()
{
    form3* box = showBox();
    // Renders the box to an image and saves a copy in the test output folder to look at.
    const QImage image = box->grab().toImage();
    const QString screenshot = QStringLiteral(TARNIVO_TEST_OUTPUT) + QStringLiteral("/about-box.png");
    image.save(screenshot);

    // Measured in device-independent pixels, like the layout.
    const auto pixel = [&image](int x, int y) {
        // Turns layout coordinates into image pixels: at a ratio of 2, layout point (100, 163)
        // reads image pixel (200, 326).
        const qreal scale = image.devicePixelRatio();
        return image.pixelColor(int(x * scale), int(y * scale));
    };
    QCOMPARE(pixel(2, 2), QColor(255, 255, 255)); // the background
    QCOMPARE(pixel(100, 163), QColor(128, 128, 128)); // the grey line over
    QCOMPARE(pixel(100, 164), QColor(255, 255, 255)); // the white line under
    QCOMPARE(pixel(3, 163), QColor(255, 255, 255)); // the lines start at 6 and 7
    QCOMPARE(pixel(282, 163), QColor(255, 255, 255)); // and end at 280
    // Row 171 lies inside all three commands, which span y 168 to 190; x 30 falls in Command1 (8
    // to 91), x 140 in cmdOK (104 to 187), and x 230 in cmdSysInfo (192 to 274).
    QCOMPARE(pixel(30, 171), QColor(222, 248, 239)); // the faces, above the captions
    QCOMPARE(pixel(140, 171), QColor(192, 192, 255));
    QCOMPARE(pixel(230, 171), QColor(192, 192, 255));
}

void AboutBoxTest::oneLineTextsClearTheirBorders_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("title") << "title";
    QTest::newRow("version") << "lblVersion";
}

// A one-line label's text keeps a row of its background clear above and
// below it, inside the label's border, at any scale of the screen (CTest
// runs this at 2x too).
void AboutBoxTest::oneLineTextsClearTheirBorders()
{
    QFETCH(QString, name);
    showBox();
    auto* label = control<QLabel>(m_box, qPrintable(name));
    const QImage image = label->grab().toImage();
    const int scale = int(image.devicePixelRatio());
    const QColor background = label->palette().color(QPalette::Window);
    const auto inkIn = [&](int y) {
        int ink = 0;
        // Counts pixels on row y that differ from the label's background, leaving out 2 * scale
        // columns at each side.
        for (int x = 2 * scale; x < image.width() - 2 * scale; ++x)
            ink += image.pixelColor(x, y) != background;
        return ink;
    };
    // The number of columns inkIn examines, the bar for a border row.
    const int width = image.width() - 4 * scale;
    // From each edge, past the border's rows, which are ink all along.
    for (const auto& [edge, step] : {std::pair {0, 1}, std::pair {image.height() - 1, -1}}) {
        int y = edge;
        // A row with more than nine tenths ink counts as border: at scale 1 and an image 100 wide,
        // width is 96 and rows with over 86 inked pixels are passed.
        while (inkIn(y) > width * 9 / 10)
            y += step;
        // The first row inside the border, from the top and from the bottom, must carry no ink at
        // all.
        QVERIFY2(inkIn(y) == 0, qPrintable(QStringLiteral("ink on row %1 of %2").arg(y).arg(image.height())));
    }
}

// Creates the QApplication and runs every slot; the moc include supplies the Q_OBJECT code for a
// class declared in this source file.
QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
