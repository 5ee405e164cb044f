#pragma once

#include "windows/win32/DropDownList.h"
#include "windows/win32/ListBox.h"
#include "windows/win32/TopWindow.h"

#include <windows.h>

#include <optional>
#include <string>

namespace tarnivo {

// What a user does to the Win32 windows, done with the window messages that
// the system sends for it, so that the views take them as they take a user's.

// Hands out the messages waiting for the thread's windows, as the program's
// message loop does, until none is left.
inline void handWaitingMessages()
{
    MSG message {};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            continue;
        const HWND window = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (window && IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// True when the program was asked to quit, and takes that request.
inline bool quitRequested()
{
    MSG message {};
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

inline void chooseMenuItem(const TopWindow& window, int item)
{
    SendMessageW(window.handle(), WM_COMMAND, MAKEWPARAM(item, 0), 0);
    handWaitingMessages();
}

inline void click(const Wnd& button)
{
    SendMessageW(button.handle(), BM_CLICK, 0, 0);
    handWaitingMessages();
}

// A control tells its window of a change as the system does: WM_COMMAND
// with its ID, the notification and its handle.
inline void notifyParent(const Wnd& control, WORD notification)
{
    SendMessageW(GetParent(control.handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control.handle()), notification),
        reinterpret_cast<LPARAM>(control.handle()));
    handWaitingMessages();
}

inline void selectRow(const ListBox& list, std::size_t row)
{
    SendMessageW(list.handle(), LB_SETCURSEL, row, 0);
    notifyParent(list, LBN_SELCHANGE);
}

inline void doubleClickRow(const ListBox& list, std::size_t row)
{
    SendMessageW(list.handle(), LB_SETCURSEL, row, 0);
    notifyParent(list, LBN_SELCHANGE);
    notifyParent(list, LBN_DBLCLK);
}

inline void chooseRow(const DropDownList& list, std::size_t row)
{
    SendMessageW(list.handle(), CB_SETCURSEL, row, 0);
    notifyParent(list, CBN_SELCHANGE);
}

// A key pressed and let go while the focus is on control.
inline void pressKey(const Wnd& control, WPARAM key)
{
    SetFocus(control.handle());
    PostMessageW(control.handle(), WM_KEYDOWN, key, 1);
    PostMessageW(control.handle(), WM_KEYUP, key, 0xC0000001);
    handWaitingMessages();
}

inline std::optional<std::size_t> rowNamed(const ListBox& list, const std::wstring& text)
{
    for (std::size_t row = 0; row < list.rowCount(); ++row) {
        if (list.rowText(row) == text)
            return row;
    }
    return std::nullopt;
}

// A control's place in its window's client area.
inline RECT placeInWindow(const Wnd& control)
{
    RECT place {};
    GetWindowRect(control.handle(), &place);
    MapWindowPoints(nullptr, GetParent(control.handle()), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

inline RECT clientArea(const TopWindow& window)
{
    RECT client {};
    GetClientRect(window.handle(), &client);
    return client;
}

} // namespace tarnivo
