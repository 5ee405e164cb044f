/*
 * Loads the program icon resource at the system's large or small icon size.
 */
#include "windows/win32/ProgramIcon.h"

#include "windows/win32/resources/ProgramResources.h"

namespace tarnivo {

HICON programIcon(bool small)
{
    const int size = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
    // LR_SHARED lets the system own the loaded icon.
    return static_cast<HICON>(LoadImageW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(TARNIVO_PROGRAM_ICON), IMAGE_ICON, size, size, LR_SHARED));
}

} // namespace tarnivo
