#include "windows/win32/form3.h"

#include "platform/windows/WideText.h"

namespace tarnivo {

namespace {

constexpr COLORREF kCommandFace = RGB(192, 192, 255);
constexpr COLORREF kDonateFace = RGB(222, 248, 239);

// The separator above the commands, an etched line: a white line of width
// 2 under a grey line of width 1, drawn in this order.
struct SeparatorLine {
    POINT from;
    POINT to;
    COLORREF colour;
    int width;
};
constexpr SeparatorLine Line1[] = {
    {{7, 164}, {280, 164}, RGB(255, 255, 255), 2},
    {{6, 163}, {280, 163}, RGB(128, 128, 128), 1},
};

TopWindow::CreateArgs boxWindow()
{
    TopWindow::CreateArgs args;
    args.caption = toWide(kAboutBoxTitle);
    args.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    args.extendedStyle = WS_EX_DLGMODALFRAME;
    args.clientWidth = 286;
    args.clientHeight = 197;
    args.background = RGB(255, 255, 255);
    args.programIcon = false;
    args.owner = hiddenOwner();
    return args;
}

} // namespace

// The controls are made in their tab order; only the buttons take the focus.
form3::form3(const Scaling& scaling, const Services& services, std::function<void()> unloaded)
    : m_window(boxWindow(), scaling)
    , m_cmdOK({&m_window, {104, 168, 84, 23}, toWide(kOkCaption), kCommandFace})
    , m_cmdSysInfo({&m_window, {192, 168, 83, 23}, toWide(kSystemInfoCaption), kCommandFace})
    , m_lblDescription({&m_window, {16, 75, 259, 78}, L"", true, true})
    , m_lblDisclaimer({&m_window, {296, 16, 258, 55}, toWide(kDisclaimer), false, false, false})
    , m_title({&m_window, {16, 16, 259, 32}, L"", true, true})
    , m_lblVersion({&m_window, {16, 56, 259, 15}, L"", true, true})
    , m_Command1({&m_window, {8, 168, 84, 23}, toWide(kDonateCaption), kDonateFace})
    , m_behaviour(
          *this, services.siteBase, services.opener, services.messageBoxes, services.registry, services.programStarter)
    , m_unloaded(std::move(unloaded))
{
    m_cmdOK.onClick = [this] { m_behaviour.okPressed(); };
    m_cmdSysInfo.onClick = [this] { m_behaviour.systemInfoPressed(); };
    m_Command1.onClick = [this] { m_behaviour.donatePressed(); };
    m_window.onEscapeKey = [this] { m_behaviour.cancelPressed(); };
    // The close button is no cancel: it unloads the box.
    m_window.onClose = [this] { unload(); };
    m_window.onPaint = [this](HDC context) { paintSeparator(context); };
    m_window.setDefaultButton(&m_Command1);
    m_window.setFocusControl(m_cmdOK);
}

void form3::showTexts(const AboutTexts& texts)
{
    m_title.setText(toWide(texts.title));
    m_lblVersion.setText(toWide(texts.version));
    m_lblDescription.setText(toWide(texts.description));
}

void form3::unload()
{
    m_window.hide();
    // The box is discarded by its owner once the handler that unloads it
    // has returned.
    m_unloaded();
}

void form3::paintSeparator(HDC context) const
{
    const Scaling& scaling = m_window.scaling();
    for (const SeparatorLine& line : Line1) {
        const HPEN pen = CreatePen(PS_SOLID, scaling.pixels(line.width), line.colour);
        const HGDIOBJ previous = SelectObject(context, pen);
        MoveToEx(context, scaling.pixels(line.from.x), scaling.pixels(line.from.y), nullptr);
        LineTo(context, scaling.pixels(line.to.x), scaling.pixels(line.to.y));
        SelectObject(context, previous);
        DeleteObject(pen);
    }
}

} // namespace tarnivo
