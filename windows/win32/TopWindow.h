#pragma once

#include "windows/win32/Scaling.h"
#include "windows/win32/Wnd.h"

#include <shellapi.h>

#include <functional>
#include <optional>
#include <string>

namespace tarnivo {

// A top-level window of the program: a frame around a client area of a
// given size, in the system's dialog font, whose controls reach each other
// with Tab and the arrow keys (MessageLoop.h) in the order they were created.
// It reflects its controls' notifications to their objects (Wnd.h).
class TopWindow : public Wnd {
public:
    struct CreateArgs {
        std::wstring caption;
        DWORD style = WS_OVERLAPPEDWINDOW;
        DWORD extendedStyle = 0;
        int clientWidth = 0; // at 96 dots per inch
        int clientHeight = 0;
        HMENU menu = nullptr; // the window takes it over
        COLORREF background = GetSysColor(COLOR_BTNFACE);
        bool programIcon = true; // the program's icon in the caption
        // A hidden owner keeps the window off the taskbar; see hiddenOwner().
        HWND owner = nullptr;
    };

    TopWindow(const CreateArgs& args, const Scaling& scaling);
    ~TopWindow() override;

    const Scaling& scaling() const { return m_scaling; }
    HFONT font() const { return m_font; }
    // Gives the window and its controls the same font one pixel smaller;
    // false, and nothing changes, when it is as small as text can be read.
    bool shrinkFont();

    // A close request (close button, system menu, Alt+F4): the handler
    // decides; without one the window is destroyed.
    std::function<void()> onClose;
    std::function<void(int itemId)> onMenuItem;
    // Escape, in a window that has no cancel button (IDCANCEL) of its own.
    std::function<void()> onEscapeKey;
    // Drawing of the window's own, over its background.
    std::function<void(HDC context)> onPaint;

    // The button that Enter presses when the focus is on no button.
    void setDefaultButton(const Wnd* button) { m_defaultButton = button; }
    // The control that has the focus when the window is next activated;
    // afterwards, the one that had it when the window was left.
    void setFocusControl(const Wnd& control);

    // Files dropped on the window from the shell: the window accepts them
    // from now on, and hands the first one's path (UTF-8) to onFileDropped.
    void acceptDroppedFiles(std::function<void(const std::string& path)> onFileDropped);

    // Calls onTimer every interval milliseconds until stopTimer.
    std::function<void()> onTimer;
    void startTimer(unsigned interval);
    void stopTimer();

    void show();
    void hide();
    bool isVisible() const;
    void minimise();
    void restore();
    bool isMinimised() const;
    // Shows the window in front of the others and gives it the focus.
    void bringToFront();
    void centreOnScreen();
    // Centres the window over the normal (not minimised) place of another.
    void centreOver(HWND other);

    // Runs task on the window's thread once the messages before it are
    // handled; from any thread. A window that ends a handler of its own,
    // or of a window it leads, does so this way, after the handler.
    void post(std::function<void()> task);

private:
    static LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT answer(UINT message, WPARAM wParam, LPARAM lParam);
    // The messages answer hands on, one each; nothing to send the message
    // on to the default procedure.
    std::optional<LRESULT> runTask(LPARAM lParam);
    std::optional<LRESULT> activate(WPARAM wParam);
    std::optional<LRESULT> timerElapsed(WPARAM timerId);
    std::optional<LRESULT> eraseBackground(HDC context);
    std::optional<LRESULT> paint();
    std::optional<LRESULT> controlBackground(UINT message, HDC context);
    std::optional<LRESULT> defaultButtonId();
    std::optional<LRESULT> moveFocus(WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> command(WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> closeAsked();
    std::optional<LRESULT> filesDropped(HDROP drop);
    bool reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void placeAt(int left, int top);

    Scaling m_scaling;
    int m_fontPixels; // at 96 dots per inch
    HFONT m_font = nullptr;
    HBRUSH m_background = nullptr;
    const Wnd* m_defaultButton = nullptr;
    HWND m_focus = nullptr;
    std::function<void(const std::string& path)> m_onFileDropped;
};

// A window that is never shown, to own the windows that should have no
// taskbar button of their own without belonging to another window the user
// sees (which would minimise and close them with it).
HWND hiddenOwner();

} // namespace tarnivo
