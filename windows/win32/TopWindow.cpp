/*
 * A top-level window of the program's own registered class, sized so its client area matches a
 * layout given at 96 dots per inch. It owns a dialog font and a background brush, and it gives its
 * controls their messages first through reflect. Messages that no control takes go to its own
 * handlers, which call the public callbacks, and what is left goes to DefWindowProcW. Tasks posted
 * from anywhere travel as heap-allocated functions on a private message and run in order on the
 * window's thread.
 */
#include "windows/win32/TopWindow.h"

#include "platform/windows/WideText.h"
#include "windows/win32/ProgramIcon.h"

#include <memory>
#include <optional>

namespace tarnivo {

namespace {

// All top-level windows share this one registered class.
constexpr const wchar_t* kWindowClass = L"TarnivoWindow";
// The message that carries a posted task.
constexpr UINT kRunTask = WM_APP + 1;
// Each window has a single timer; starting it again replaces the interval of the running one.
constexpr UINT_PTR kTimerId = 1;
// 8 points at 96 dots per inch, and the smallest size still read easily.
constexpr int kFontPixels = 11;
// shrinkFont goes one pixel at a time from kFontPixels down to this, so it succeeds at most twice:
// 11, then 10, then 9.
constexpr int kSmallestFontPixels = 9;

void registerWindowClass(WNDPROC procedure)
{
    // The class is registered only once in the process, with the procedure from the first call;
    // later calls change nothing.
    static const ATOM registered = [procedure] {
        WNDCLASSEXW windowClass {};
        windowClass.cbSize = sizeof windowClass;
        // The whole client area is redrawn when the window's width or height changes.
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        // The class has no background brush, so the window paints its background itself, in
        // eraseBackground.
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        windowClass.lpszClassName = kWindowClass;
        return RegisterClassExW(&windowClass);
    }();
    (void)registered;
}

// The dialog font the layouts are made for (8 points of "MS Shell Dlg",
// the system's own dialog font), at the screen's density.
HFONT dialogFont(const Scaling& scaling, int pixelHeight)
{
    LOGFONTW font {};
    // A negative height asks for the character height, not the cell height; 11 pixels at 144 dots
    // per inch becomes MulDiv(11, 144, 96) = 17, so -17.
    font.lfHeight = -scaling.pixels(pixelHeight);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(font.lfFaceName, L"MS Shell Dlg", LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

bool isPushButton(HWND handle)
{
    // Sixteen characters hold "Button" with room to spare; a longer class name is cut off and then
    // fails the comparison.
    wchar_t windowClass[16] = {};
    GetClassNameW(handle, windowClass, 16);
    // BS_TYPEMASK keeps only the button type, so check boxes, radio buttons and group boxes of the
    // same class are not counted as push buttons.
    const LONG_PTR type = GetWindowLongPtrW(handle, GWL_STYLE) & BS_TYPEMASK;
    return lstrcmpiW(windowClass, L"Button") == 0 && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

} // namespace

TopWindow::TopWindow(const CreateArgs& args, const Scaling& scaling)
    : m_scaling(scaling)
    , m_fontPixels(kFontPixels)
    , m_font(dialogFont(scaling, kFontPixels))
    , m_background(CreateSolidBrush(args.background))
{
    registerWindowClass(&TopWindow::procedure);
    // The client size in pixels grows by AdjustWindowRectEx into the frame's size, with caption,
    // borders and one line of menu bar.
    RECT frame {0, 0, scaling.pixels(args.clientWidth), scaling.pixels(args.clientHeight)};
    AdjustWindowRectEx(&frame, args.style, args.menu != nullptr, args.extendedStyle);
    const HWND window = CreateWindowExW(args.extendedStyle, kWindowClass, args.caption.c_str(), args.style,
        CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, args.owner, args.menu,
        GetModuleHandleW(nullptr), nullptr);
    attach(window);
    if (args.programIcon) {
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(tarnivo::programIcon(false)));
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(tarnivo::programIcon(true)));
    }
    // A menu bar that wraps to two lines makes the client area smaller than
    // asked; the frame grows by what is missing.
    RECT client {};
    GetClientRect(window, &client);
    // For example, a client height of 104 at 96 dots per inch, with a wrapped menu leaving a
    // client area 85 pixels tall, makes missing 19, so the frame grows by 19.
    const int missing = scaling.pixels(args.clientHeight) - client.bottom;
    if (missing > 0)
        SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + missing,
            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TopWindow::~TopWindow()
{
    const HWND window = handle();
    detach();
    if (window) {
        // Tasks still waiting for the window would never run.
        MSG waiting {};
        // Only this window's task messages are removed; each holds a function that post allocated,
        // which is freed here without being run.
        while (PeekMessageW(&waiting, window, kRunTask, kRunTask, PM_REMOVE))
            delete reinterpret_cast<std::function<void()>*>(waiting.lParam);
        DestroyWindow(window);
    }
    // The brush and font are deleted after the window and its children are destroyed, so no
    // control still draws with them.
    DeleteObject(m_background);
    DeleteObject(m_font);
}

// Each successful call makes the font one pixel smaller, and with it every child window, which
// redraws. The old font is deleted only after no child uses it any more. It answers false,
// changing nothing, once the smallest size is reached.
bool TopWindow::shrinkFont()
{
    if (m_fontPixels <= kSmallestFontPixels)
        return false;
    const HFONT smaller = dialogFont(m_scaling, --m_fontPixels);
    for (HWND child = GetWindow(handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(smaller), TRUE);
    DeleteObject(m_font);
    m_font = smaller;
    return true;
}

void TopWindow::setFocusControl(const Wnd& control)
{
    // The control is remembered for activate; the focus moves now only when this window is already
    // active, and otherwise on its next activation.
    m_focus = control.handle();
    if (GetActiveWindow() == handle())
        SetFocus(m_focus);
}

void TopWindow::startTimer(unsigned interval) { SetTimer(handle(), kTimerId, interval, nullptr); }

void TopWindow::stopTimer() { KillTimer(handle(), kTimerId); }

void TopWindow::show() { ShowWindow(handle(), SW_SHOW); }

void TopWindow::hide() { ShowWindow(handle(), SW_HIDE); }

bool TopWindow::isVisible() const { return IsWindowVisible(handle()) != FALSE; }

void TopWindow::minimise() { ShowWindow(handle(), SW_MINIMIZE); }

void TopWindow::restore() { ShowWindow(handle(), SW_RESTORE); }

bool TopWindow::isMinimised() const { return IsIconic(handle()) != FALSE; }

void TopWindow::bringToFront()
{
    // A minimised window is restored rather than only shown.
    ShowWindow(handle(), isMinimised() ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(handle());
    BringWindowToTop(handle());
}

void TopWindow::centreOnScreen()
{
    RECT workArea {};
    // The work area is the screen without the taskbar. A 400-pixel-wide frame on a work area from
    // 0 to 1920 gets left = (0 + 1920 - 400) / 2 = 760.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    RECT frame {};
    GetWindowRect(handle(), &frame);
    placeAt((workArea.left + workArea.right - (frame.right - frame.left)) / 2,
        (workArea.top + workArea.bottom - (frame.bottom - frame.top)) / 2);
}

void TopWindow::centreOver(HWND other)
{
    WINDOWPLACEMENT placement {};
    placement.length = sizeof placement;
    // The restored rectangle is used, so a minimised or maximised window still gives a place to
    // centre over.
    GetWindowPlacement(other, &placement);
    const RECT& over = placement.rcNormalPosition;
    RECT frame {};
    GetWindowRect(handle(), &frame);
    placeAt((over.left + over.right - (frame.right - frame.left)) / 2,
        (over.top + over.bottom - (frame.bottom - frame.top)) / 2);
}

void TopWindow::placeAt(int left, int top)
{
    // Negative coordinates are clamped to 0, so a window bigger than the area it is centred on
    // keeps its top-left corner in view.
    SetWindowPos(
        handle(), nullptr, left > 0 ? left : 0, top > 0 ? top : 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TopWindow::post(std::function<void()> task)
{
    // The function moves to the heap and its ownership travels with the message: runTask or the
    // destructor frees it, or it is freed here when posting fails and the task never runs.
    auto* posted = new std::function<void()>(std::move(task));
    if (!PostMessageW(handle(), kRunTask, 0, reinterpret_cast<LPARAM>(posted)))
        delete posted;
}

HWND hiddenOwner()
{
    // A zero-sized popup, never shown here, created on the first call and returned to every later
    // one.
    static const HWND owner =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return owner;
}

LRESULT CALLBACK TopWindow::procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The dynamic_cast lets only TopWindow objects answer; any other handle, or one with no
    // object, gets the default procedure.
    if (auto* window = dynamic_cast<TopWindow*>(Wnd::of(handle)))
        return window->answer(message, wParam, lParam);
    return DefWindowProcW(handle, message, wParam, lParam);
}

// Each message this window answers itself goes to a handler of its own;
// nothing from a handler sends it on to the default procedure.
void TopWindow::acceptDroppedFiles(std::function<void(const std::string& path)> onFileDropped)
{
    // The handler is stored before drops are enabled, so the first drop already finds it.
    m_onFileDropped = std::move(onFileDropped);
    DragAcceptFiles(handle(), TRUE);
}

std::optional<LRESULT> TopWindow::filesDropped(HDROP drop)
{
    // The shell's drop is let go before the handler runs: a conversion with
    // its progress dialog would otherwise hold the source window waiting.
    std::wstring path(DragQueryFileW(drop, 0, nullptr, 0), L'\0');
    // The size plus one counts the terminator slot that std::wstring keeps after its characters.
    DragQueryFileW(drop, 0, path.data(), static_cast<UINT>(path.size() + 1));
    DragFinish(drop);
    // An empty name, or no handler, drops the file without a call.
    if (m_onFileDropped && !path.empty())
        m_onFileDropped(fromWide(path));
    return 0;
}

LRESULT TopWindow::answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Controls get their own messages first, and a message a control handles never reaches the
    // handlers below.
    if (reflect(message, wParam, lParam, result))
        return result;
    // An empty answer means no handler took the message, and it goes to DefWindowProcW.
    std::optional<LRESULT> answered;
    switch (message) {
    case kRunTask:
        answered = runTask(lParam);
        break;
    case WM_GETFONT:
        // Controls that ask get the current font, which changes after shrinkFont.
        answered = reinterpret_cast<LRESULT>(m_font);
        break;
    case WM_ACTIVATE:
        answered = activate(wParam);
        break;
    case WM_TIMER:
        answered = timerElapsed(wParam);
        break;
    case WM_ERASEBKGND:
        answered = eraseBackground(reinterpret_cast<HDC>(wParam));
        break;
    case WM_PAINT:
        answered = paint();
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        answered = controlBackground(message, reinterpret_cast<HDC>(wParam));
        break;
    case DM_GETDEFID:
        answered = defaultButtonId();
        break;
    case WM_NEXTDLGCTL:
        answered = moveFocus(wParam, lParam);
        break;
    case WM_COMMAND:
        answered = command(wParam, lParam);
        break;
    case WM_CLOSE:
        answered = closeAsked();
        break;
    case WM_DROPFILES:
        answered = filesDropped(reinterpret_cast<HDROP>(wParam));
        break;
    default:
        break;
    }
    return answered ? *answered : DefWindowProcW(handle(), message, wParam, lParam);
}

std::optional<LRESULT> TopWindow::runTask(LPARAM lParam)
{
    // The unique_ptr frees the function once it has run, even if it throws.
    const std::unique_ptr<std::function<void()>> task(reinterpret_cast<std::function<void()>*>(lParam));
    (*task)();
    return 0;
}

// As a dialog does: the focus goes back to the control that had it.
std::optional<LRESULT> TopWindow::activate(WPARAM wParam)
{
    // When the window is deactivated, it remembers which of its children had the focus. When it is
    // activated again and not minimised (the high word), it gives the focus back to that child if
    // it is still enabled, or else to the first tab stop.
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(handle(), focus))
            m_focus = focus;
    } else if (!HIWORD(wParam)) {
        SetFocus(m_focus && IsWindowEnabled(m_focus) ? m_focus : GetNextDlgTabItem(handle(), nullptr, FALSE));
    }
    return 0;
}

std::optional<LRESULT> TopWindow::timerElapsed(WPARAM timerId)
{
    // Another timer, or no handler, leaves the message to the default procedure; the handler is
    // copied so it can change onTimer while it runs.
    if (timerId != kTimerId || !onTimer)
        return std::nullopt;
    const auto handler = onTimer;
    handler();
    return 0;
}

std::optional<LRESULT> TopWindow::eraseBackground(HDC context)
{
    RECT client {};
    GetClientRect(handle(), &client);
    FillRect(context, &client, m_background);
    // A nonzero answer tells the system the background is erased.
    return 1;
}

std::optional<LRESULT> TopWindow::paint()
{
    PAINTSTRUCT painting {};
    // BeginPaint and EndPaint run even without onPaint, so the update region is validated and
    // WM_PAINT does not come again at once.
    const HDC context = BeginPaint(handle(), &painting);
    if (onPaint)
        onPaint(context);
    EndPaint(handle(), &painting);
    return 0;
}

// Labels and buttons that draw no colours of their own stand on the
// window's background.
std::optional<LRESULT> TopWindow::controlBackground(UINT message, HDC context)
{
    // Only static controls draw their text transparently; buttons get only the brush.
    if (message == WM_CTLCOLORSTATIC)
        SetBkMode(context, TRANSPARENT);
    return reinterpret_cast<LRESULT>(m_background);
}

// Enter presses the button that has the focus, else the default one.
std::optional<LRESULT> TopWindow::defaultButtonId()
{
    const HWND focus = GetFocus();
    // Only a push button that is a direct child of this window counts; DC_HASDEFID in the high
    // word marks the low word as a valid ID, and 0 means no default button.
    if (focus && GetParent(focus) == handle() && isPushButton(focus))
        return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
    if (m_defaultButton)
        return MAKELRESULT(GetDlgCtrlID(m_defaultButton->handle()), DC_HASDEFID);
    return 0;
}

// A multi-line box asks its window to move the focus on Tab.
std::optional<LRESULT> TopWindow::moveFocus(WPARAM wParam, LPARAM lParam)
{
    // A nonzero low word of lParam means wParam is the control to focus; otherwise a nonzero
    // wParam goes to the previous tab stop instead of the next.
    const HWND next =
        LOWORD(lParam) ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(handle(), GetFocus(), wParam != 0);
    if (next)
        SetFocus(next);
    return 0;
}

std::optional<LRESULT> TopWindow::command(WPARAM wParam, LPARAM lParam)
{
    // The dialog navigation sends Escape as IDCANCEL with the control of
    // that ID, none here.
    if (LOWORD(wParam) == IDCANCEL && lParam == 0) {
        if (onEscapeKey) {
            const auto handler = onEscapeKey;
            handler();
        }
        return 0;
    }
    // A command with no control and a high word of 0 comes from a menu, and its low word is the
    // item's ID.
    if (lParam == 0 && HIWORD(wParam) == 0 && onMenuItem) {
        const auto handler = onMenuItem;
        handler(LOWORD(wParam));
        return 0;
    }
    return std::nullopt;
}

std::optional<LRESULT> TopWindow::closeAsked()
{
    // With no handler, the default procedure destroys the window.
    if (!onClose)
        return std::nullopt;
    // The handler may destroy this object; a copy outlives it.
    const auto handler = onClose;
    handler();
    // Answering 0 keeps the default procedure from destroying the window, so closing is left to
    // the handler.
    return 0;
}

// Each message that names a control is passed to that control's own object; messages for this
// window itself, or for handles without an object, are not. True means the control handled the
// message and result holds the answer.
bool TopWindow::reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_COMMAND: {
        // A control's own notifications; and Enter, which the dialog
        // navigation sends as IDOK with the focused control when no button
        // has the focus and the window has no default button.
        const HWND control = reinterpret_cast<HWND>(lParam);
        Wnd* target = Wnd::of(control);
        if (!target || target == this)
            return false;
        // A matching ID means the control sent its own notification; otherwise only IDOK, sent for
        // Enter, goes on, for example to a list box, which runs its double-click handler.
        if (GetDlgCtrlID(control) == LOWORD(wParam))
            return target->reflectCommand(HIWORD(wParam));
        return LOWORD(wParam) == IDOK && target->reflectEnterKey();
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        Wnd* target = Wnd::of(header->hwndFrom);
        // The sender of the notification is named in the header that lParam points to.
        return target && target != this && target->reflectNotify(*header, result);
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN: {
        Wnd* target = Wnd::of(reinterpret_cast<HWND>(lParam));
        return target && target != this && target->reflectColour(reinterpret_cast<HDC>(wParam), result);
    }
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        Wnd* target = Wnd::of(item->hwndItem);
        if (target && target != this && target->reflectDrawItem(*item)) {
            // TRUE tells the system the item has been drawn.
            result = TRUE;
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace tarnivo
