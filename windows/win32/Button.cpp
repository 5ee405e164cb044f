/*
 * Wraps a Win32 push button. reflectCommand receives the button's notifications, and a click runs
 * onClick. reflectNotify receives its custom-draw notifications: when a face colour is set, this
 * class paints the whole button at the prepaint stage and the system's own drawing is skipped.
 */
#include "windows/win32/Button.h"

#include "windows/win32/TopWindow.h"

#include <commctrl.h>

namespace tarnivo {

Button::Button(const CreateArgs& args)
    : m_face(args.face)
{
    createControl(L"BUTTON", args.parent->handle(), args.parent->scaling().rect(args.place), args.text,
        WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 0, args.id);
}

void Button::click() { SendMessageW(handle(), BM_CLICK, 0, 0); }

bool Button::reflectCommand(WORD notification)
{
    if (notification != BN_CLICKED || !onClick)
        return false;
    // The handler may end the window and this button with it.
    const auto handler = onClick;
    handler();
    return true;
}

bool Button::reflectNotify(NMHDR& header, LRESULT& result)
{
    if (header.code != NM_CUSTOMDRAW || !m_face)
        return false;
    result = drawFace(reinterpret_cast<NMCUSTOMDRAW&>(header));
    return true;
}

// A raised button of the classic look with a solid face: sunken while it is
// pressed, a focus rectangle when it has the focus, grey text when disabled.
LRESULT Button::drawFace(const NMCUSTOMDRAW& draw)
{
    // Only the prepaint stage is drawn here; returning CDRF_SKIPDEFAULT from it keeps the system
    // from drawing this button at all.
    if (draw.dwDrawStage != CDDS_PREPAINT)
        return CDRF_DODEFAULT;
    const HDC context = draw.hdc;
    RECT face = draw.rc;
    const bool pressed = (draw.uItemState & CDIS_SELECTED) != 0;
    const bool focused = (draw.uItemState & CDIS_FOCUS) != 0;
    // A focused button gets a one-pixel black frame, and the face shrinks by a pixel on each side
    // to sit inside it.
    if (focused) {
        FrameRect(context, &face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        InflateRect(&face, -1, -1);
    }
    const HBRUSH brush = CreateSolidBrush(*m_face);
    FillRect(context, &face, brush);
    DeleteObject(brush);
    DrawEdge(context, &face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    RECT label = face;
    // While pressed, the caption shifts one pixel right and down to match the sunken edge.
    if (pressed)
        OffsetRect(&label, 1, 1);
    const std::wstring caption = text();
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, GetSysColor(isEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const HGDIOBJ previous = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(handle(), WM_GETFONT, 0, 0)));
    DrawTextW(context, caption.c_str(), -1, &label,
        DT_CENTER | DT_VCENTER | DT_SINGLELINE |
            ((SendMessageW(handle(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) ? DT_HIDEPREFIX : 0));
    SelectObject(context, previous);
    if (focused) {
        // For example, an 84 x 23 button framed down to 82 x 21 gets a 76 x 15 focus rectangle.
        InflateRect(&face, -3, -3);
        DrawFocusRect(context, &face);
    }
    return CDRF_SKIPDEFAULT;
}

} // namespace tarnivo
