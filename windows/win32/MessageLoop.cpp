/*
 * Pumps the thread's messages, giving each message's top-level window its dialog navigation before
 * translation and dispatch, either until the program quits or until a condition holds.
 */
#include "windows/win32/MessageLoop.h"

#include <windows.h>

namespace tarnivo {

namespace {

void dispatch(MSG& message)
{
    // The root ancestor is taken so that keys typed in a child control reach the navigation of the
    // window that holds it.
    const HWND window = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (window && IsDialogMessageW(window, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace

int runMessageLoop()
{
    MSG message {};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatch(message);
    return static_cast<int>(message.wParam);
}

bool runMessageLoopUntil(const std::function<bool()>& done)
{
    MSG message {};
    while (!done()) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            // GetMessageW has already taken the quit message off the queue; posting it again with
            // the same exit code leaves it for the outer loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        dispatch(message);
    }
    return true;
}

} // namespace tarnivo
