#include "windows/win32/ProgressDialog.h"

#include "platform/windows/WideText.h"
#include "windows/win32/Button.h"
#include "windows/win32/Label.h"
#include "windows/win32/MessageLoop.h"
#include "windows/win32/ProgressBar.h"
#include "windows/win32/TopWindow.h"

#include <vector>

namespace tarnivo {

namespace {

constexpr int kSteps = 1000;
constexpr unsigned kIntervalMs = 50;

// The thread's windows that take input now, but for the one given.
std::vector<HWND> enabledWindowsBut(HWND except)
{
    struct Search {
        HWND except;
        std::vector<HWND> found;
    } search {except, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM parameter) {
            auto* found = reinterpret_cast<Search*>(parameter);
            if (window != found->except && IsWindowEnabled(window) && IsWindowVisible(window))
                found->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

void ProgressDialog::run(HWND over, const Scaling& scaling, const std::string& label, ConversionTask& task)
{
    TopWindow::CreateArgs args;
    args.caption = kCaption;
    args.style = WS_POPUP | WS_CAPTION;
    args.extendedStyle = WS_EX_DLGMODALFRAME;
    args.clientWidth = 320;
    args.clientHeight = 104;
    args.owner = over;
    TopWindow dialog(args, scaling);
    Label text({&dialog, {12, 12, 296, 32}, toWide(label)});
    ProgressBar bar({&dialog, {12, 48, 296, 16}, kSteps});
    Button cancel({&dialog, {228, 72, 80, 24}, L"Cancel", std::nullopt, IDCANCEL});
    cancel.onClick = [&] {
        task.cancel();
        cancel.setEnabled(false);
    };
    dialog.onClose = [&] { cancel.click(); };
    dialog.onTimer = [&] { bar.setPosition(static_cast<int>(kSteps * task.fractionDone())); };
    dialog.setFocusControl(cancel);

    const std::vector<HWND> held = enabledWindowsBut(dialog.handle());
    for (const HWND window : held)
        EnableWindow(window, FALSE);
    dialog.centreOver(over);
    dialog.show();
    SetForegroundWindow(dialog.handle());
    dialog.startTimer(kIntervalMs);
    // A request to quit meanwhile gives the conversion up, and the caller waits for its end.
    if (!runMessageLoopUntil([&] { return task.finished(); }))
        task.cancel();
    dialog.stopTimer();
    for (const HWND window : held)
        EnableWindow(window, TRUE);
    // The window that started the conversion takes the focus back before the
    // dialog goes, so that no other program's window comes to the front.
    SetActiveWindow(over);
}

} // namespace tarnivo
