#pragma once

#include <windows.h>

namespace tarnivo {

// A place in a window's client area, in pixels at 96 dots per inch, as the
// windows' layouts give them.
struct Placement {
    int left;
    int top;
    int width;
    int height;
};

// Turns lengths at 96 dots per inch into pixels at the system's density,
// which the program's manifest asks Windows to tell it (instead of scaling
// the drawn windows as a picture, which blurs them).
class Scaling {
public:
    explicit Scaling(int dotsPerInch)
        : m_dotsPerInch(dotsPerInch)
    {
    }

    // The density of the screen the windows are shown on.
    static Scaling ofSystem();

    int dotsPerInch() const { return m_dotsPerInch; }
    int pixels(int at96) const { return MulDiv(at96, m_dotsPerInch, 96); }
    RECT rect(const Placement& place) const
    {
        const int left = pixels(place.left);
        const int top = pixels(place.top);
        return {left, top, left + pixels(place.width), top + pixels(place.height)};
    }

private:
    int m_dotsPerInch;
};

} // namespace tarnivo
