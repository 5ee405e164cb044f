/*
 * Creates a Win32 edit control styled from the create arguments. It answers colour requests with
 * the window colours, so read-only boxes stay white.
 */
#include "windows/win32/EditBox.h"

#include "windows/win32/TopWindow.h"

namespace tarnivo {

EditBox::EditBox(const CreateArgs& args)
{
    DWORD style = WS_TABSTOP | (args.centred ? ES_CENTER : ES_LEFT);
    // Multi-line boxes keep Enter as a new line; single-line boxes scroll sideways instead.
    if (args.multiLine)
        style |= ES_MULTILINE | ES_WANTRETURN;
    else
        style |= ES_AUTOHSCROLL;
    if (args.readOnly)
        style |= ES_READONLY;
    createControl(
        L"EDIT", args.parent->handle(), args.parent->scaling().rect(args.place), args.text, style, WS_EX_CLIENTEDGE);
}

bool EditBox::reflectColour(HDC context, LRESULT& brush)
{
    SetBkColor(context, GetSysColor(COLOR_WINDOW));
    SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
    brush = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    return true;
}

} // namespace tarnivo
