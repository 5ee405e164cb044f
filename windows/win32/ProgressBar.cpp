/*
 * Wraps the system's progress bar control: the common control class is registered once, before the
 * first bar is created, and the range is set at creation.
 */
#include "windows/win32/ProgressBar.h"

#include "windows/win32/TopWindow.h"

#include <commctrl.h>

namespace tarnivo {

ProgressBar::ProgressBar(const CreateArgs& args)
{
    // The system registers its progress bars' window class when asked.
    static const bool registered = [] {
        // The lambda runs only once in the process, when the first bar is built.
        INITCOMMONCONTROLSEX controls {sizeof controls, ICC_PROGRESS_CLASS};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)registered;
    createControl(PROGRESS_CLASSW, args.parent->handle(), args.parent->scaling().rect(args.place), L"", 0);
    // PBM_SETRANGE32 takes the low bound in wParam and the high one in lParam, so the range is 0
    // to steps.
    SendMessageW(handle(), PBM_SETRANGE32, 0, args.steps);
}

void ProgressBar::setPosition(int step) { SendMessageW(handle(), PBM_SETPOS, static_cast<WPARAM>(step), 0); }

int ProgressBar::position() const { return static_cast<int>(SendMessageW(handle(), PBM_GETPOS, 0, 0)); }

} // namespace tarnivo
