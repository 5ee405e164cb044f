#pragma once

#include "windows/win32/Scaling.h"
#include "windows/win32/Wnd.h"

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>

namespace tarnivo {

class TopWindow;

// A command button. With a face colour it draws its face in that colour
// (the system's buttons draw theirs in the system's colour), and otherwise
// looks and behaves as the system's buttons do.
class Button : public Wnd {
public:
    struct CreateArgs {
        const TopWindow* parent = nullptr;
        Placement place {};
        std::wstring text;
        std::optional<COLORREF> face {};
        // The dialog key role: IDCANCEL makes Escape press it.
        int id = 0;
    };

    explicit Button(const CreateArgs& args);

    std::function<void()> onClick;
    // Presses the button as a click does.
    void click();

    bool reflectCommand(WORD notification) override;
    bool reflectNotify(NMHDR& header, LRESULT& result) override;

private:
    LRESULT drawFace(const NMCUSTOMDRAW& draw);

    std::optional<COLORREF> m_face;
};

} // namespace tarnivo
