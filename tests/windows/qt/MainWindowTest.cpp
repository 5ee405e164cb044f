/*
 * Exercises the main window as a user drives it, through the WindowFixture: the menu, both
 * commands, the picker, the About box, drag and drop, closing, and the busy-work runner. The
 * fixture supplies working and desktop folders. It records the messages shown in
 * messageBoxes.shown and the paths handed to its opener in opener.opened. Each case therefore
 * asserts on those recordings and on files written to the desktop folder. A new fixture per test
 * function keeps windows and recordings from leaking between cases. Most cases first convert
 * walk.kivel with convertWalk, because the map and Earth commands stay disabled until a log has
 * been converted.
 */
#include "output/DesktopCommands.h"
#include "output/OutputFiles.h"
#include "tests/windows/qt/WindowFixture.h"
#include "windows/qt/form3.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace tarnivo;

// The main window as the user drives it, with the picker where the two meet.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_run = std::make_unique<WindowFixture>(); }
    void cleanup() { m_run.reset(); }

    void startsWithBothCommandsDisabled();
    void controlsSitWhereTheyBelong_data();
    void controlsSitWhereTheyBelong();
    void showsTheWholeInstructions();
    void openMinimisesAndShowsThePicker();
    void openWhilePickerIsShownBringsTheSamePicker();
    void convertingEnablesBothCommandsAndRestores();
    void pickerComesBackAsItWasLeft_data();
    void pickerComesBackAsItWasLeft();
    void closingThePickerGivesAFreshOne();
    void mapCommandSavesThePageAndOpensIt();
    void earthCommandSavesTheDocument();
    void windowRepaintsWhileBusy();
    void saveFailureNamesPathAndReason_data();
    void saveFailureNamesPathAndReason();
    void aboutShowsOneBox();
    void closingEndsEverything_data();
    void closingEndsEverything();
    void logGivenAtStartEnablesBothCommands();
    void droppedLogIsOpened();

private:
    Form1& mainWindow() { return m_run->mainWindow(); }
    QPushButton* command(const char* name) { return control<QPushButton>(&mainWindow(), name); }
    QStringList shownMessages() const;
    static QList<form3*> aboutBoxes();
    // Opens the picker and converts walk.kivel; false when that fails.
    bool convertWalk();
    QByteArray desktopFile(const QString& name) const;

    std::unique_ptr<WindowFixture> m_run;
};

// Collects every top-level form3 window, hidden or shown, so a count shows whether About made one
// box or several.
QList<form3*> MainWindowTest::aboutBoxes()
{
    QList<form3*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<form3*>(window))
            boxes.append(box);
    }
    return boxes;
}

// Turns the recorded std::string messages into QStrings for comparison with QStringList literals.
QStringList MainWindowTest::shownMessages() const
{
    QStringList texts;
    for (const std::string& text : m_run->messageBoxes.shown)
        texts.append(QString::fromStdString(text));
    return texts;
}

// True only if the picker opened, walk.kivel could be clicked, and the fixture's whole recording
// is then exactly the conversion notice. Any earlier or extra message makes it false.
bool MainWindowTest::convertWalk()
{
    Form2* picker = m_run->openPicker();
    if (!picker || !clickFile(picker, "walk.kivel"))
        return false;
    pressOpen(picker);
    return shownMessages() == QStringList {kConversionNotice};
}

// A missing or unreadable file gives an empty array, so a later contains check fails instead of
// the test stopping here.
QByteArray MainWindowTest::desktopFile(const QString& name) const
{
    QFile file(m_run->desktopFolder() + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fresh window has both commands off, focus on the instructions and no picker yet. Its menu bar
// holds two plain actions without submenus. Its size is fixed with no maximise button, and its
// icon comes in 16 and 32 pixel sizes.
void MainWindowTest::startsWithBothCommandsDisabled()
{
    QCOMPARE(mainWindow().objectName(), QString("Form1"));
    QCOMPARE(mainWindow().windowTitle(), QString("KIVEL: Tarnivo"));
    QVERIFY(!command("Command1")->isEnabled());
    QVERIFY(!command("Command2")->isEnabled());
    QCOMPARE(mainWindow().focusWidget(), control<QWidget>(&mainWindow(), "Text3"));
    QVERIFY(!mainWindow().isMinimized());
    QVERIFY(!mainWindow().picker());

    QStringList menu;
    for (const QAction* item : mainWindow().menuBar()->actions()) {
        QVERIFY2(!item->menu(), qPrintable(item->text()));
        menu.append(item->objectName() + "=" + item->text());
    }
    QCOMPARE(menu, QStringList({"open=Open", "about=About"}));

    const Qt::WindowFlags flags = mainWindow().windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(mainWindow().minimumSize(), mainWindow().maximumSize());
    const QList<QSize> iconSizes = mainWindow().windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));
}

// Geometries are in the central widget's coordinates. Command2 starts at y 232, which is
// Command1's last row (200 + 33 - 1).
void MainWindowTest::controlsSitWhereTheyBelong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Text3") << "Text3" << QRect(8, 0, 305, 193) << "";
    QTest::newRow("Command1") << "Command1" << QRect(8, 200, 305, 33)
                              << "Save and launch Google Map of WiFi Access Points (KIVEL)";
    QTest::newRow("Command2") << "Command2" << QRect(8, 232, 305, 33)
                              << "Save for use in Google Earth: outputs to  KML file on Desktop";
}

void MainWindowTest::controlsSitWhereTheyBelong()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QWidget* client = mainWindow().centralWidget();
    // The central widget is 322 by 271 and runs from just below the menu bar to the window's
    // bottom edge. The window's height is therefore the menu bar's height plus 271.
    QCOMPARE(client->size(), QSize(322, 271));
    QCOMPARE(client->geometry().bottom(), mainWindow().height() - 1);
    QCOMPARE(client->y(), mainWindow().menuBar()->geometry().bottom() + 1);

    auto* found = control<QWidget>(&mainWindow(), qPrintable(name));
    QCOMPARE(found->parentWidget(), client);
    QCOMPARE(found->geometry(), geometry);
    if (auto* button = qobject_cast<QPushButton*>(found)) {
        QCOMPARE(button->text(), caption);
        // A size hint wider than the button means its caption would be drawn clipped.
        QVERIFY2(button->sizeHint().width() <= button->width(), "the caption is cut off");
    }

    QStringList tabOrder;
    // Goes once round the focus chain from the central widget, keeping only named direct children.
    // Widgets inside a control, such as the text box's viewport, are skipped by the parent check.
    for (QWidget* widget = client->nextInFocusChain(); widget != client; widget = widget->nextInFocusChain()) {
        if (!widget->objectName().isEmpty() && widget->parentWidget() == client)
            tabOrder.append(widget->objectName());
    }
    QCOMPARE(tabOrder, QStringList({"Text3", "Command1", "Command2"}));
}

void MainWindowTest::showsTheWholeInstructions()
{
    const QString instructions = QString::fromLatin1(kInstructions);
    QStringList lines = instructions.split("\r\n");
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.takeLast(), QString());
    for (int number : {1, 2, 7, 8, 9, 10, 13})
        QVERIFY2(lines[number - 1].endsWith(' '), qPrintable(lines[number - 1]));
    QCOMPARE(lines[6], QString("For example, \"MyFInds.kivel\". Click OPEN from this "));

    auto* box = control<QPlainTextEdit>(&mainWindow(), "Text3");
    QCOMPARE(box->toPlainText(), QString(instructions).replace("\r\n", "\n"));
    QVERIFY(!box->isReadOnly());
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->verticalScrollBar()->maximum(), 0); // nothing is cut off at the bottom
}

// Open minimises the main window and shows the picker as a separate top-level window with no
// parent, and shows no message.
void MainWindowTest::openMinimisesAndShowsThePicker()
{
    Form2* picker = m_run->openPicker();
    QVERIFY(mainWindow().isMinimized());
    QVERIFY(picker);
    QVERIFY(picker->isVisible());
    QVERIFY(picker->isWindow());
    QVERIFY(!picker->parentWidget());
    QVERIFY(m_run->messageBoxes.shown.empty());
}

// While the picker is up, a second open returns the same object with its selection kept, and
// minimises the restored main window again.
void MainWindowTest::openWhilePickerIsShownBringsTheSamePicker()
{
    Form2* picker = m_run->openPicker();
    QVERIFY(clickFile(picker, "DRIVE.KIVEL"));
    mainWindow().showNormal();
    QCOMPARE(m_run->openPicker(), picker);
    QVERIFY(mainWindow().isMinimized());
    QVERIFY(picker->isVisible());
    QCOMPARE(selectedFiles(picker), QStringList {"DRIVE.KIVEL"});
}

// After a conversion both commands are on, the main window is restored, and the picker is hidden
// but still exists.
void MainWindowTest::convertingEnablesBothCommandsAndRestores()
{
    QVERIFY(convertWalk());
    QVERIFY(command("Command1")->isEnabled());
    QVERIFY(command("Command2")->isEnabled());
    QVERIFY(!mainWindow().isMinimized());
    QVERIFY(mainWindow().isVisible());
    QVERIFY(mainWindow().picker());
    QVERIFY(!mainWindow().picker()->isVisible());
}

void MainWindowTest::pickerComesBackAsItWasLeft_data()
{
    QTest::addColumn<bool>("converted");
    QTest::newRow("after a conversion") << true;
    QTest::newRow("after cancel") << false;
}

// After either Open or Cancel the picker is only hidden. Reopening returns the same object in the
// walks folder, with park.kivel selected and in the name box. Command1 is enabled only in the
// converted row.
void MainWindowTest::pickerComesBackAsItWasLeft()
{
    QFETCH(bool, converted);
    Form2* picker = m_run->openPicker();
    QVERIFY(doubleClickFolder(picker, "walks"));
    QVERIFY(clickFile(picker, "park.kivel"));
    if (converted) {
        pressOpen(picker);
    } else {
        // Cancel must show no message at all.
        pressCancel(picker);
        QVERIFY(m_run->messageBoxes.shown.empty());
    }
    QVERIFY(!picker->isVisible());
    QVERIFY(!mainWindow().isMinimized());
    QCOMPARE(command("Command1")->isEnabled(), converted);

    QCOMPARE(m_run->openPicker(), picker);
    QVERIFY(picker->isVisible());
    QVERIFY(mainWindow().isMinimized());
    QCOMPARE(picker->folder(), m_run->workingFolder() + "/walks");
    QCOMPARE(selectedFiles(picker), QStringList {"park.kivel"});
    QCOMPARE(control<QLineEdit>(picker, "Text1")->text(), QString("park.kivel"));
}

// Closing the picker, unlike Cancel, leads to its deletion. The next open gives a new picker in
// the working folder, with nothing selected and an empty name box.
void MainWindowTest::closingThePickerGivesAFreshOne()
{
    Form2* picker = m_run->openPicker();
    QVERIFY(doubleClickFolder(picker, "walks"));
    QVERIFY(clickFile(picker, "park.kivel"));
    QVERIFY(picker->close());
    // Runs the pending deferred deletions now, so picker() already reports none on the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!mainWindow().picker());
    QVERIFY(mainWindow().isMinimized());

    mainWindow().showNormal();
    picker = m_run->openPicker();
    QVERIFY(picker);
    QVERIFY(picker->isVisible());
    QVERIFY(mainWindow().isMinimized());
    QCOMPARE(picker->folder(), m_run->workingFolder());
    QCOMPARE(selectedFiles(picker), QStringList {});
    QCOMPARE(control<QLineEdit>(picker, "Text1")->text(), QString());
}

// Each press of Command1 rewrites map.html on the desktop and hands that path to the opener, so
// two presses record the path twice. No further message appears, and the command stays enabled.
void MainWindowTest::mapCommandSavesThePageAndOpensIt()
{
    QVERIFY(convertWalk());
    const QString page = m_run->desktopFolder() + "/map.html";
    QTest::mouseClick(command("Command1"), Qt::LeftButton);
    // "homenet" is text expected from the converted walk.kivel.
    QVERIFY(desktopFile("map.html").contains("homenet"));
    QCOMPARE(m_run->opener.opened, std::vector<std::string> {page.toStdString()});

    QTest::mouseClick(command("Command1"), Qt::LeftButton);
    QCOMPARE(m_run->opener.opened, std::vector<std::string>(2, page.toStdString()));
    QCOMPARE(shownMessages(), QStringList {kConversionNotice});
    QVERIFY(command("Command1")->isEnabled());
}

// Command2 writes the .kml document to the desktop and, unlike the map command, opens nothing.
void MainWindowTest::earthCommandSavesTheDocument()
{
    QVERIFY(convertWalk());
    QTest::mouseClick(command("Command2"), Qt::LeftButton);
    const QByteArray document = desktopFile("GoogleEarth.kml");
    QVERIFY(document.contains("<kml"));
    QVERIFY(document.contains("homenet"));
    QVERIFY(m_run->opener.opened.empty());
    QCOMPARE(shownMessages(), QStringList {kConversionNotice});
}

void MainWindowTest::saveFailureNamesPathAndReason_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("map") << "Command1" << kMapFileName;
    QTest::newRow("Earth") << "Command2" << kEarthFileName;
}

// A non-empty folder sits where the output file goes, so the save must fail. The expected Failure
// comes from calling saveTextFile directly on the same folder and name. The window must then show
// that failure's message after the notice, with the full path in it. It must open nothing and
// leave the folder in place.
void MainWindowTest::saveFailureNamesPathAndReason()
{
    QFETCH(QString, command);
    QFETCH(QString, fileName);
    QVERIFY(convertWalk());
    // A folder in the file's place, with something in it, cannot be replaced.
    const QDir desktop(m_run->desktopFolder());
    QVERIFY(desktop.mkpath(fileName + "/kept"));
    const std::string folder = m_run->desktopFolder().toStdString();
    // The writer callback writes nothing, so any failure comes from the path, not from the
    // content.
    const Failure expected = saveTextFile(folder, qPrintable(fileName), [](TextSink&) { return Failure(); });
    QVERIFY(expected);

    QTest::mouseClick(this->command(qPrintable(command)), Qt::LeftButton);
    QCOMPARE(shownMessages(), QStringList({kConversionNotice, QString::fromStdString(writeFailureMessage(expected))}));
    QVERIFY(shownMessages().last().contains(desktop.filePath(fileName)));
    QVERIFY(m_run->opener.opened.empty());
    QVERIFY(QFileInfo(desktop.filePath(fileName + "/kept")).isDir());
}

// Triggering About twice leaves exactly one form3 box, the same object both times, top-level with
// no parent. The main window stays shown and is not minimised.
void MainWindowTest::aboutShowsOneBox()
{
    QAction* about = m_run->menuItem(QStringLiteral("about"));
    about->trigger();
    const QList<form3*> shown = aboutBoxes();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0]->isVisible());
    // Independent of the main window, which keeps its state.
    QVERIFY(!shown[0]->parentWidget());
    QVERIFY(mainWindow().isVisible());
    QVERIFY(!mainWindow().isMinimized());

    about->trigger();
    QCOMPARE(aboutBoxes(), shown);
}

// Rows cover a picker that is shown, cancelled to hidden or never opened, some with an About box
// open as well. Every one must be gone once the main window closes.
void MainWindowTest::closingEndsEverything_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<bool>("aboutBoxOpen");
    QTest::newRow("picker shown") << "shown" << false;
    QTest::newRow("picker hidden") << "hidden" << false;
    QTest::newRow("no picker") << "none" << false;
    QTest::newRow("picker and About box shown") << "shown" << true;
    QTest::newRow("About box shown") << "none" << true;
}

void MainWindowTest::closingEndsEverything()
{
    QFETCH(QString, picker);
    QPointer<Form2> shownPicker;
    // QPointer becomes null when its window is destroyed, which is what the final checks rely on.
    if (picker != "none")
        shownPicker = m_run->openPicker();
    if (picker == "hidden")
        pressCancel(shownPicker);
    QFETCH(bool, aboutBoxOpen);
    QPointer<form3> aboutBox;
    if (aboutBoxOpen) {
        m_run->menuItem(QStringLiteral("about"))->trigger();
        aboutBox = aboutBoxes().value(0);
        QVERIFY(aboutBox);
    }

    // Close the main window from inside the program's event loop, which
    // must end right there; were it still running on the next round, the
    // loop would be ended with 2 instead.
    QObject loopStillRunning;
    // loopStillRunning serves only as the context object for the queued exit(2) call.
    QMetaObject::invokeMethod(
        &mainWindow(),
        [&] {
            mainWindow().close();
            QMetaObject::invokeMethod(
                &loopStillRunning, [] { QCoreApplication::exit(2); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!mainWindow().isVisible());
    // Each watched window must be destroyed, not merely hidden.
    QVERIFY(!shownPicker);
    QVERIFY(!mainWindow().picker());
    QVERIFY(!aboutBox);
}

// tarnivo FILE: the log is converted behind the main window's own progress
// dialog, with the picker never shown, and the commands save its map.
void MainWindowTest::logGivenAtStartEnablesBothCommands()
{
    // openFile takes a std::string path, here the fixture's walk.kivel.
    mainWindow().openFile((m_run->workingFolder() + "/walk.kivel").toStdString());
    QCOMPARE(shownMessages(), QStringList {kConversionNotice});
    QVERIFY(command("Command1")->isEnabled());
    QVERIFY(command("Command2")->isEnabled());
    QVERIFY(!mainWindow().picker());
    QTest::mouseClick(command("Command1"), Qt::LeftButton);
    QVERIFY(desktopFile("map.html").contains("homenet"));
}

// A log dragged from a file manager onto the window.
void MainWindowTest::droppedLogIsOpened()
{
    // The drag-enter must be accepted before a drop is meaningful. Both events are sent directly
    // to the main window.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_run->workingFolder() + "/walk.kivel")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&mainWindow(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&mainWindow(), &drop);
    // QTRY_VERIFY keeps the event loop running while it waits, since the conversion may not have
    // finished when sendEvent returns.
    QTRY_VERIFY(command("Command1")->isEnabled());
    QCOMPARE(shownMessages(), QStringList {kConversionNotice});
}

namespace {

// Counts the paints of the widget it watches, from any thread.
class PaintCounter : public QObject {
public:
    // Atomic because the busy work's thread reads it while paints on the window's thread increment
    // it.
    std::atomic<int> paints {0};

protected:
    // Returning false lets every event, paints included, still reach the widget.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// A save of a large map takes seconds off the window's thread: the window
// repaints meanwhile, and what the save threw reaches the window's thread.
void MainWindowTest::windowRepaintsWhileBusy()
{
    // The filter sits on the viewport, the widget that receives the text box's paint events.
    QWidget* instructions = control<QPlainTextEdit>(&mainWindow(), "Text3")->viewport();
    PaintCounter counter;
    instructions->installEventFilter(&counter);
    Form1& view = mainWindow();
    int paintsWhileBusy = 0;
    // The work queues an update, then polls for up to 30 seconds for a paint. A paint can only
    // arrive if the window's thread keeps handling events while runBusy waits.
    view.runBusy([&] {
        // Asked from the work's thread, done on the window's.
        QMetaObject::invokeMethod(
            instructions, [instructions] { instructions->update(); }, Qt::QueuedConnection);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (counter.paints == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        paintsWhileBusy = counter.paints;
    });
    QVERIFY(paintsWhileBusy > 0);
    // No override cursor may remain after the work ends, whether normally or by an exception.
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // The exception thrown in the work must come out of runBusy on the calling thread, with the
    // same type.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, view.runBusy([] { throw std::runtime_error("disk gone"); }));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// QTEST_MAIN creates the QApplication whose exec closingEndsEverything runs.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
