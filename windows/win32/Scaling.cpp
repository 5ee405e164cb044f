/*
 * Reads the screen's vertical dots per inch, falling back to 96 whenever no screen context or no
 * positive value comes back.
 */
#include "windows/win32/Scaling.h"

namespace tarnivo {

Scaling Scaling::ofSystem()
{
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen)
        ReleaseDC(nullptr, screen);
    return Scaling(dotsPerInch > 0 ? dotsPerInch : 96);
}

} // namespace tarnivo
