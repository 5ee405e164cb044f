#include "windows/qt/form3.h"

#include "windows/qt/ProgramIcon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <string>

namespace tarnivo {

namespace {

constexpr int kClientWidth = 286;
constexpr int kClientHeight = 197;
constexpr int kFontPixelSize = 10;

const QColor kCommandFace(192, 192, 255);
const QColor kDonateFace(222, 248, 239);

// The separator above the commands, an etched line: a white line of width
// 2 under a grey line of width 1, drawn in this order.
struct SeparatorLine {
    QPoint from;
    QPoint to;
    QColor colour;
    int width;
};
const SeparatorLine Line1[] = {
    {{7, 164}, {280, 164}, Qt::white, 2},
    {{6, 163}, {280, 163}, QColor(128, 128, 128), 1},
};

// A command button whose face is drawn in the colour given, in the classic
// look of raised buttons with a solid face (most styles shade the face or
// ignore its colour).
QPushButton* makeCommand(
    QWidget* box, QStyle* look, const char* name, const char* text, const QRect& geometry, const QColor& face)
{
    auto* command = new QPushButton(QString::fromLatin1(text), box);
    command->setObjectName(QString::fromLatin1(name));
    command->setGeometry(geometry);
    if (look)
        command->setStyle(look);
    QPalette palette = command->palette();
    palette.setColor(QPalette::Button, face);
    command->setPalette(palette);
    command->setAutoDefault(true);
    return command;
}

// The classic look of raised buttons with a solid face, shared by every
// box and kept until the application ends, so that it outlives the buttons.
QStyle* classicLook()
{
    static QPointer<QStyle> look;
    if (!look) {
        look = QStyleFactory::create(QStringLiteral("Windows"));
        if (look)
            look->setParent(QCoreApplication::instance());
    }
    return look;
}

// A label with a single-line border in the system's colours for text in
// a window (not the box's white).
QLabel* makeLabel(QWidget* box, const char* name, const QRect& geometry)
{
    auto* label = new QLabel(box);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    const QPalette system = QApplication::palette();
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, system.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, system.color(QPalette::Text));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

form3::form3(const std::string& siteBase, Opener& opener, MessageBoxes& messageBoxes, Registry& registry,
    ProgramStarter& programStarter, QWidget* parent)
    : QDialog(parent)
    , m_behaviour(*this, siteBase, opener, messageBoxes, registry, programStarter)
{
    setObjectName(QStringLiteral("form3"));
    setWindowTitle(QString::fromLatin1(kAboutBoxTitle));
    setWindowIcon(programIcon());
    // A tool window: a fixed border, a close button only and no taskbar
    // button of its own.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    setSizeGripEnabled(false);
    setFixedSize(kClientWidth, kClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // The layout is in pixels: a font of the same measure keeps the texts
    // within their labels.
    QFont font = this->font();
    font.setPixelSize(kFontPixelSize);
    setFont(font);

    createControls();
    m_behaviour.load();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void form3::createControls()
{
    QStyle* look = classicLook();
    m_cmdOK = makeCommand(this, look, "cmdOK", kOkCaption, QRect(104, 168, 84, 23), kCommandFace);
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { m_behaviour.okPressed(); });

    m_cmdSysInfo = makeCommand(this, look, "cmdSysInfo", kSystemInfoCaption, QRect(192, 168, 83, 23), kCommandFace);
    connect(m_cmdSysInfo, &QPushButton::clicked, this, &form3::StartSysInfo);

    m_lblDescription = makeLabel(this, "lblDescription", QRect(16, 75, 259, 78));

    m_lblDisclaimer = new QLabel(QString::fromLatin1(kDisclaimer), this);
    m_lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    m_lblDisclaimer->setGeometry(296, 16, 258, 55);
    m_lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblDisclaimer->setWordWrap(true);
    QPalette disclaimerPalette = m_lblDisclaimer->palette();
    disclaimerPalette.setColor(QPalette::WindowText, Qt::black);
    m_lblDisclaimer->setPalette(disclaimerPalette);
    m_lblDisclaimer->hide();

    m_title = makeLabel(this, "title", QRect(16, 16, 259, 32));
    m_lblVersion = makeLabel(this, "lblVersion", QRect(16, 56, 259, 15));
    // One line in a label hardly taller than it: a framed label's text is
    // indented from its top edge too when it is aligned there, and at 2x
    // it then reached the lower border.
    m_lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_Command1 = makeCommand(this, look, "Command1", kDonateCaption, QRect(8, 168, 84, 23), kDonateFace);
    m_Command1->setDefault(true);
    connect(m_Command1, &QPushButton::clicked, this, [this] { m_behaviour.donatePressed(); });

    setTabOrder(m_cmdOK, m_cmdSysInfo);
    setTabOrder(m_cmdSysInfo, m_Command1);
    m_cmdOK->setFocus();
}

void form3::showTexts(const AboutTexts& texts)
{
    m_title->setText(QString::fromStdString(texts.title));
    m_lblVersion->setText(QString::fromStdString(texts.version));
    m_lblDescription->setText(QString::fromStdString(texts.description));
}

void form3::unload() { close(); }

void form3::showInFront()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void form3::StartSysInfo() { m_behaviour.systemInfoPressed(); }

void form3::keyPressEvent(QKeyEvent* event)
{
    // Escape is the box's cancel, which the behaviour gives to Donate.
    if (event->matches(QKeySequence::Cancel)) {
        m_behaviour.cancelPressed();
        return;
    }
    QDialog::keyPressEvent(event);
}

void form3::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const SeparatorLine& line : Line1) {
        painter.setPen(QPen(line.colour, line.width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line.from, line.to);
    }
}

form3* showAboutBox(QPointer<QWidget>& box, const std::string& siteBase, Opener& opener, MessageBoxes& messageBoxes,
    Registry& registry, ProgramStarter& programStarter)
{
    auto* aboutBox = qobject_cast<form3*>(box.data());
    if (!aboutBox) {
        aboutBox = new form3(siteBase, opener, messageBoxes, registry, programStarter);
        box = aboutBox;
    }
    aboutBox->showInFront();
    return aboutBox;
}

} // namespace tarnivo
