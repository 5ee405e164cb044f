#pragma once

#include "windows/win32/Scaling.h"
#include "windows/win32/Wnd.h"

#include <string>

namespace tarnivo {

class TopWindow;

// A text box: one line or several, editable or read-only, with a white
// face either way, as a box the user reads from.
class EditBox : public Wnd {
public:
    struct CreateArgs {
        const TopWindow* parent = nullptr;
        Placement place {};
        std::wstring text;
        bool multiLine = false; // wraps at its width, without scroll bars
        bool readOnly = false;
        bool centred = false;
    };

    explicit EditBox(const CreateArgs& args);

    bool reflectColour(HDC context, LRESULT& brush) override;
};

} // namespace tarnivo
