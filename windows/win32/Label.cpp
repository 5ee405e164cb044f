/*
 * Creates a system static text control at its place scaled from 96 dots per inch, hidden when not
 * visible, and can answer its window's colour request with the system's window colours.
 */
#include "windows/win32/Label.h"

#include "windows/win32/TopWindow.h"

namespace tarnivo {

Label::Label(const CreateArgs& args)
    : m_windowColours(args.windowColours)
{
    createControl(L"STATIC", args.parent->handle(), args.parent->scaling().rect(args.place), args.text,
        SS_LEFT | SS_NOPREFIX | (args.bordered ? WS_BORDER : 0));
    if (!args.visible)
        ShowWindow(handle(), SW_HIDE);
}

bool Label::reflectColour(HDC context, LRESULT& brush)
{
    // False lets the top window give its own background brush instead.
    if (!m_windowColours)
        return false;
    SetBkColor(context, GetSysColor(COLOR_WINDOW));
    SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
    brush = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    return true;
}

} // namespace tarnivo
