#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tarnivo {

// One window handle and the object that answers for it. Each control is a
// Wnd; its parent window hands the notifications a control sends it
// (WM_COMMAND, WM_NOTIFY, the colour and drawing requests) back to the
// control's own object, so that a control's behaviour sits in its class and
// its handlers, and no window procedure grows a switch over control IDs.
class Wnd {
public:
    Wnd() = default;
    Wnd(const Wnd&) = delete;
    Wnd& operator=(const Wnd&) = delete;
    virtual ~Wnd() = default;

    HWND handle() const { return m_handle; }
    // The object of a window that one of these answers for; null for others.
    static Wnd* of(HWND handle);

    void setText(std::wstring_view text);
    std::wstring text() const;
    void setEnabled(bool enabled);
    bool isEnabled() const;
    void setFocus();
    bool hasFocus() const;
    void setFont(HFONT font);

    // Notifications reflected by the parent; each returns whether it handled
    // the message, and result what the parent answers.
    virtual bool reflectCommand(WORD /*notification*/) { return false; }
    virtual bool reflectNotify(NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
    virtual bool reflectColour(HDC /*context*/, LRESULT& /*brush*/) { return false; }
    virtual bool reflectDrawItem(DRAWITEMSTRUCT& /*item*/) { return false; }
    // Enter pressed while the control has the focus and no button does.
    virtual bool reflectEnterKey() { return false; }

protected:
    // Makes this object the one that answers for handle.
    void attach(HWND handle);
    // Creates a child control of a system window class and attaches it; the
    // control's ID is id, or its place in the parent's creation order.
    void createControl(const wchar_t* windowClass, HWND parent, const RECT& place, std::wstring_view text, DWORD style,
        DWORD extendedStyle = 0, int id = 0);
    void detach();

private:
    HWND m_handle = nullptr;
};

} // namespace tarnivo
