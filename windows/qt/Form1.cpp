/*
 * Builds the main window's fixed-size client area, its menu and its two commands, and passes their
 * actions to the MainWindow behaviour object it owns, which drives the window back through the
 * MainWindowView overrides. The constructor creates the menu and the controls, shrinks the font
 * until all text fits, fixes the size, and only then runs the behaviour's load step. The picker
 * and the About box are made when first asked for and held through QPointer, which reads null once
 * they are deleted. Dropped files and busy work reach the behaviour through Qt's event loop.
 */
#include "windows/qt/Form1.h"

#include "windows/BackgroundWork.h"
#include "windows/qt/EnterPressesButton.h"
#include "windows/qt/Form2.h"
#include "windows/qt/KeyboardMenuBarStyle.h"
#include "windows/qt/ProgramIcon.h"
#include "windows/qt/ProgressDialog.h"
#include "windows/qt/form3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

namespace tarnivo {

namespace {

constexpr int kClientWidth = 322;
constexpr int kClientHeight = 271;
// Below this the controls' text would be too small to read.
constexpr qreal kSmallestPointSize = 7.0;

} // namespace

Form1::Form1(const std::string& siteBase, const UserFolders& userFolders, Opener& opener, MessageBoxes& messageBoxes,
    Registry& registry, ProgramStarter& programStarter, QWidget* parent)
    : QMainWindow(parent)
    , m_siteBase(siteBase)
    , m_opener(opener)
    , m_messageBoxes(messageBoxes)
    , m_registry(registry)
    , m_programStarter(programStarter)
    , m_behaviour(*this, siteBase, userFolders, opener, messageBoxes)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kMainWindowTitle));
    setWindowIcon(programIcon());
    // CustomizeWindowHint with just these hints gives a title bar with system menu, minimise and
    // close buttons but no maximise button, which suits the fixed size set below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    createMenu();
    createControls();
    fitFontToControls();
    // The height is the client's 271 plus the menu bar's preferred height, so the client keeps its
    // full height below the menu.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    setAcceptDrops(true);
    // The behaviour's load step runs last, once the menu and the controls exist.
    m_behaviour.load();
    // Centres the window on its screen's free area; without a screen the window keeps the place it
    // was given by default.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

Form1::~Form1()
{
    // QPointer reads null once its window is gone, for example a picker deleted on closing, and
    // deleting null does nothing.
    delete m_picker;
    delete m_aboutBox;
}

Form2* Form1::picker() const { return m_picker; }

void Form1::createMenu()
{
    // QWidget::setStyle does not take ownership of the style, so the menu bar is made its parent
    // and deletes it.
    auto* style = new KeyboardMenuBarStyle;
    style->setParent(menuBar());
    menuBar()->setStyle(style);
    QAction* open = menuBar()->addAction(QString::fromLatin1(kOpenMenuItem));
    open->setObjectName(QStringLiteral("open"));
    connect(open, &QAction::triggered, this, [this] { m_behaviour.openChosen(); });
    QAction* about = menuBar()->addAction(QString::fromLatin1(kAboutMenuItem));
    about->setObjectName(QStringLiteral("about"));
    connect(about, &QAction::triggered, this, [this] { m_behaviour.aboutChosen(); });
}

void Form1::createControls()
{
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    m_client = client;

    m_instructions = new QPlainTextEdit(client);
    m_instructions->setObjectName(QStringLiteral("Text3"));
    m_instructions->setGeometry(8, 0, 305, 193);
    // Without scroll bars, the whole text must fit the box; fitFontToControls makes sure it does.
    m_instructions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_instructions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_instructions->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_instructions->setTabChangesFocus(true);
    // Kept on purpose: the instructions can be edited, as they always could.
    m_instructions->setPlainText(QString::fromLatin1(kInstructions));
    m_instructions->setAccessibleName(QString::fromLatin1(kInstructionsName));
    // Form1::eventFilter sees the instructions' key presses first, so it can take Tab and
    // Shift+Tab.
    m_instructions->installEventFilter(this);

    m_mapCommand = new QPushButton(QString::fromLatin1(kMapCommandCaption), client);
    m_mapCommand->setObjectName(QStringLiteral("Command1"));
    m_mapCommand->setGeometry(8, 200, 305, 33);
    connect(m_mapCommand, &QPushButton::clicked, this, [this] { m_behaviour.mapCommandPressed(); });
    pressOnEnter(m_mapCommand);

    m_earthCommand = new QPushButton(QString::fromLatin1(kEarthCommandCaption), client);
    m_earthCommand->setObjectName(QStringLiteral("Command2"));
    m_earthCommand->setGeometry(8, 232, 305, 33);
    connect(m_earthCommand, &QPushButton::clicked, this, [this] { m_behaviour.earthCommandPressed(); });
    pressOnEnter(m_earthCommand);

    setTabOrder(m_instructions, m_mapCommand);
    setTabOrder(m_mapCommand, m_earthCommand);
    m_instructions->setFocus();
}

// The controls keep their places and sizes, so where the desktop's font is
// wider than they were made for, a smaller size of it shows all their text.
void Form1::fitFontToControls()
{
    QFont font = m_client->font();
    // Each pass lowers the size by half a point and checks again. It stops at the first size where
    // everything fits, or when one more step would go below 7 points. Example: starting from 9
    // points it tries 8.5, 8, 7.5 and 7, and stays at 7 even if text still overflows. A font set
    // in pixels reports -1 and is left as it is.
    while (font.pointSizeF() - 0.5 >= kSmallestPointSize && !controlsShowAllText()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        // The client passes its font on to its controls, so the next check measures with the new
        // size.
        m_client->setFont(font);
    }
}

bool Form1::controlsShowAllText() const
{
    for (const QPushButton* command : {m_mapCommand, m_earthCommand}) {
        // A command's preferred width grows with its caption in the current font; text is cut off
        // once it exceeds the fixed width.
        if (command->sizeHint().width() > command->width())
            return false;
    }
    // The text is laid out in a separate document with the box's font, margin and usable width,
    // and it fits when that layout is no taller than the box's contents.
    QTextDocument instructions;
    instructions.setDefaultFont(m_instructions->font());
    instructions.setDocumentMargin(m_instructions->document()->documentMargin());
    instructions.setPlainText(m_instructions->toPlainText());
    const QSize area = m_instructions->contentsRect().size();
    instructions.setTextWidth(area.width());
    return instructions.size().height() <= area.height();
}

void Form1::setMapCommandEnabled(bool enabled) { m_mapCommand->setEnabled(enabled); }

void Form1::setEarthCommandEnabled(bool enabled) { m_earthCommand->setEnabled(enabled); }

void Form1::minimise() { showMinimized(); }

void Form1::restore()
{
    showNormal();
    activateWindow();
}

void Form1::showPicker()
{
    if (!m_picker) {
        m_picker = new Form2(m_behaviour.output(), m_messageBoxes, m_behaviour);
        // Centring on normalGeometry places the picker over the main window's usual place, even
        // while the main window is minimised.
        m_picker->move(normalGeometry().center() - m_picker->rect().center());
    }
    // A hidden picker is shown again rather than made anew, so the same picker object is reused.
    if (m_picker->isVisible())
        m_picker->raise();
    else
        m_picker->show();
    m_picker->activateWindow();
}

void Form1::showAboutBox()
{
    tarnivo::showAboutBox(m_aboutBox, m_siteBase, m_opener, m_messageBoxes, m_registry, m_programStarter);
}

void Form1::unloadPicker() { delete m_picker; }

void Form1::unloadAboutBox() { delete m_aboutBox; }

void Form1::endProgram() { QCoreApplication::quit(); }

void Form1::closeEvent(QCloseEvent* event)
{
    // The close is always accepted; the behaviour's closed step decides what follows.
    event->accept();
    m_behaviour.closed();
}

void Form1::showProgress(const std::string& label, ConversionTask& task) { showProgressDialog(label, task, this); }

namespace {

// The first local file that a drag brings, as the system names it; empty
// when it brings none.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

} // namespace

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that bring a local file are accepted.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event)
{
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // The drag's source waits for the drop to end: the conversion, with its
    // own progress dialog, runs once it has.
    const std::string path = QFile::encodeName(file).toStdString();
    QMetaObject::invokeMethod(
        this, [this, path] { m_behaviour.openFile(path); }, Qt::QueuedConnection);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the instructions are handled here.
    if (watched != m_instructions || event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return false;
    // focusNextPrevChild moves along the tab order. Returning true keeps the key from the text box
    // even when no other control takes the focus.
    focusNextPrevChild(key == Qt::Key_Tab);
    return true;
}

void Form1::runBusy(const std::function<void()>& work)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The caller's thread polls background.finished() every kBusyPollMs from a local event loop,
    // rather than blocking on the work.
    BackgroundWork background(work);
    // The window repaints meanwhile; the input waits until the work's end.
    QEventLoop loop;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, &loop, [&] {
        if (background.finished())
            loop.quit();
    });
    ticker.start(kBusyPollMs);
    // ExcludeUserInputEvents lets paint and timer events run but holds back keys and clicks until
    // the loop ends, so no command can start during the work.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
    background.finish();
}

} // namespace tarnivo
