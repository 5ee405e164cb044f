#pragma once

#include "windows/win32/Scaling.h"
#include "windows/win32/Wnd.h"

#include <string>

namespace tarnivo {

class TopWindow;

// A text that the user reads and cannot focus, wrapped at its width.
class Label : public Wnd {
public:
    struct CreateArgs {
        const TopWindow* parent = nullptr;
        Placement place {};
        std::wstring text;
        bool bordered = false; // a single-line border
        // In the system's colours for text in a window; otherwise in the
        // window's own background, in black.
        bool windowColours = false;
        bool visible = true;
    };

    explicit Label(const CreateArgs& args);

    bool reflectColour(HDC context, LRESULT& brush) override;

private:
    bool m_windowColours;
};

} // namespace tarnivo
