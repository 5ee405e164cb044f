#include "windows/win32/Wnd.h"

namespace tarnivo {

namespace {

// The window property that holds a handle's object: unlike the user data
// of a window, no system control uses it for its own ends.
constexpr const wchar_t* kObjectProperty = L"Tarnivo.Wnd";

// Control IDs start above those of the dialog keys (IDOK, IDCANCEL...), which
// only a control given them on purpose carries.
constexpr int kFirstControlId = 1000;
int nextControlId = kFirstControlId;

} // namespace

Wnd* Wnd::of(HWND handle) { return handle ? static_cast<Wnd*>(GetPropW(handle, kObjectProperty)) : nullptr; }

void Wnd::attach(HWND handle)
{
    m_handle = handle;
    if (handle)
        SetPropW(handle, kObjectProperty, this);
}

void Wnd::detach()
{
    if (m_handle)
        RemovePropW(m_handle, kObjectProperty);
    m_handle = nullptr;
}

void Wnd::createControl(const wchar_t* windowClass, HWND parent, const RECT& place, std::wstring_view text, DWORD style,
    DWORD extendedStyle, int id)
{
    const std::wstring caption(text);
    const HWND handle = CreateWindowExW(extendedStyle, windowClass, caption.c_str(), WS_CHILD | WS_VISIBLE | style,
        place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id != 0 ? id : nextControlId++)), GetModuleHandleW(nullptr),
        nullptr);
    attach(handle);
    if (const HFONT font = reinterpret_cast<HFONT>(SendMessageW(parent, WM_GETFONT, 0, 0)))
        setFont(font);
}

void Wnd::setText(std::wstring_view text)
{
    const std::wstring copy(text);
    SetWindowTextW(m_handle, copy.c_str());
}

std::wstring Wnd::text() const
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(m_handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(m_handle, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Wnd::setEnabled(bool enabled) { EnableWindow(m_handle, enabled ? TRUE : FALSE); }

bool Wnd::isEnabled() const { return IsWindowEnabled(m_handle) != FALSE; }

void Wnd::setFocus() { SetFocus(m_handle); }

bool Wnd::hasFocus() const { return m_handle && GetFocus() == m_handle; }

void Wnd::setFont(HFONT font) { SendMessageW(m_handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }

} // namespace tarnivo
