#include "windows/win32/Form1.h"

#include "platform/windows/WideText.h"
#include "windows/BackgroundWork.h"
#include "windows/win32/MenuBar.h"
#include "windows/win32/ProgressDialog.h"

namespace tarnivo {

namespace {

TopWindow::CreateArgs mainWindow()
{
    TopWindow::CreateArgs args;
    args.caption = toWide(kMainWindowTitle);
    // A fixed single border; system menu, minimise and close, no maximise.
    args.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    args.clientWidth = 322;
    args.clientHeight = 271;
    // Kept on purpose: the items carry no access letters.
    args.menu = menuBar({{Form1::kOpenItem, L"Open"}, {Form1::kAboutItem, L"About"}});
    return args;
}

} // namespace

// The controls are made in their tab order: the instructions, then the map
// and the Earth commands.
Form1::Form1(const Scaling& scaling, const Services& services)
    : m_window(mainWindow(), scaling)
    , m_Text3Name({&m_window, {8, 0, 0, 0}, toWide(kInstructionsName)})
    // Kept on purpose: the instructions can be edited, as they always could.
    , m_Text3({&m_window, {8, 0, 305, 193}, toWide(kInstructions), true})
    , m_Command1({&m_window, {8, 200, 305, 33}, toWide(kMapCommandCaption)})
    , m_Command2({&m_window, {8, 232, 305, 33}, toWide(kEarthCommandCaption)})
    , m_services(services)
    , m_behaviour(*this, services.siteBase, services.userFolders, services.opener, services.messageBoxes)
{
    m_window.onMenuItem = [this](int item) {
        if (item == kOpenItem)
            m_behaviour.openChosen();
        else if (item == kAboutItem)
            m_behaviour.aboutChosen();
    };
    m_Command1.onClick = [this] { m_behaviour.mapCommandPressed(); };
    m_Command2.onClick = [this] { m_behaviour.earthCommandPressed(); };
    m_window.onClose = [this] { m_behaviour.closed(); };
    m_window.acceptDroppedFiles([this](const std::string& path) { m_behaviour.openFile(path); });
    m_window.setFocusControl(m_Text3);
    fitFontToControls();
    m_behaviour.load();
    m_window.centreOnScreen();
}

// The controls keep their places and sizes, so where the dialog font is
// wider than they were made for (other systems draw it with other faces),
// a smaller size of it shows all their text.
void Form1::fitFontToControls()
{
    while (!controlsShowAllText() && m_window.shrinkFont()) { }
}

bool Form1::controlsShowAllText() const
{
    const HDC context = GetDC(m_window.handle());
    const HGDIOBJ previous = SelectObject(context, m_window.font());
    const auto heightOf = [context](const std::wstring& text, int width, UINT format) {
        RECT area {0, 0, width, 0};
        DrawTextW(context, text.c_str(), -1, &area, format | DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        return static_cast<int>(area.bottom);
    };
    RECT box {};
    SendMessageW(m_Text3.handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&box));
    bool fits = heightOf(m_Text3.text(), box.right - box.left, DT_EDITCONTROL) <= box.bottom - box.top;
    // A button's text stands within its raised edge.
    const int edge = GetSystemMetrics(SM_CXEDGE) * 2 + 2;
    for (const Button* command : {&m_Command1, &m_Command2}) {
        RECT face {};
        GetClientRect(command->handle(), &face);
        fits = fits && heightOf(command->text(), face.right - 2 * edge, DT_CENTER) <= face.bottom - 2 * edge;
    }
    SelectObject(context, previous);
    ReleaseDC(m_window.handle(), context);
    return fits;
}

void Form1::setMapCommandEnabled(bool enabled) { m_Command1.setEnabled(enabled); }

void Form1::setEarthCommandEnabled(bool enabled) { m_Command2.setEnabled(enabled); }

void Form1::minimise() { m_window.minimise(); }

void Form1::restore()
{
    m_window.restore();
    SetForegroundWindow(m_window.handle());
}

void Form1::showPicker()
{
    if (!m_picker) {
        // Closed by its own close button, the picker is unloaded once that
        // handler has returned; the main window keeps its state.
        m_picker = std::make_unique<Form2>(m_window.scaling(), m_services.folders, m_behaviour.output(),
            m_behaviour.messageBoxes(), m_behaviour, [this] {
                m_picker->window().hide();
                m_window.post([this] { unloadPicker(); });
            });
        m_picker->behaviour().load();
        m_picker->window().centreOver(m_window.handle());
    }
    m_picker->window().bringToFront();
}

void Form1::showAboutBox()
{
    if (!m_aboutBox) {
        const form3::Services services {m_services.siteBase, m_services.opener, m_services.messageBoxes,
            m_services.registry, m_services.programStarter};
        m_aboutBox = std::make_unique<form3>(
            m_window.scaling(), services, [this] { m_window.post([this] { unloadAboutBox(); }); });
        m_aboutBox->behaviour().load();
        m_aboutBox->window().centreOver(m_window.handle());
    }
    m_aboutBox->window().bringToFront();
}

void Form1::unloadPicker() { m_picker.reset(); }

void Form1::unloadAboutBox() { m_aboutBox.reset(); }

void Form1::endProgram()
{
    m_window.hide();
    PostQuitMessage(0);
}

void Form1::showProgress(const std::string& label, ConversionTask& task)
{
    ProgressDialog::run(m_window.handle(), m_window.scaling(), label, task);
}

void Form1::runBusy(const std::function<void()>& work)
{
    const HCURSOR before = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    BackgroundWork background(work);
    // Only the paints and the messages other threads send are handed out
    // meanwhile: the input waits in the queue, so the cursor stays as set.
    while (!background.finished()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kBusyPollMs, QS_PAINT | QS_SENDMESSAGE);
        MSG message {};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT))
            DispatchMessageW(&message);
    }
    SetCursor(before ? before : LoadCursorW(nullptr, IDC_ARROW));
    background.finish();
}

} // namespace tarnivo
