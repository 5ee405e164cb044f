/*
 * A list box filled from a ListModel. When rows are indented, it is owner-drawn: each row's indent
 * is kept as the row's item data and read back when the row is drawn. Selection changes,
 * double-clicks and Enter reach the handlers through the reflect methods, which the top window
 * calls for this control's messages.
 */
#include "windows/win32/ListBox.h"

#include "windows/win32/TopWindow.h"

namespace tarnivo {

namespace {

// One indent step in pixels at 96 dots per inch; the constructor scales it, so at 144 dots per
// inch one step is 18 pixels.
constexpr int kIndentStep = 12; // at 96 dots per inch

} // namespace

ListBox::ListBox(const CreateArgs& args)
    : m_indentStep(args.parent->scaling().pixels(kIndentStep))
{
    // LBS_NOINTEGRALHEIGHT keeps the list exactly as tall as placed, instead of cutting it to
    // whole rows; owner drawing is asked for only when indents count.
    createControl(L"LISTBOX", args.parent->handle(), args.parent->scaling().rect(args.place), L"",
        WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS |
            (args.indented ? LBS_OWNERDRAWFIXED : 0),
        WS_EX_CLIENTEDGE);
    if (args.indented) {
        // The rows are as high as the font's lines, as in a list the system draws.
        const HDC context = GetDC(handle());
        // The parent's font goes into the context to be measured and is swapped out again before
        // the context is released.
        const HGDIOBJ previous = SelectObject(context, args.parent->font());
        TEXTMETRICW metrics {};
        GetTextMetricsW(context, &metrics);
        SelectObject(context, previous);
        ReleaseDC(handle(), context);
        // The two extra pixels give the row some room above and below its text.
        SendMessageW(handle(), LB_SETITEMHEIGHT, 0, metrics.tmHeight + 2);
    }
}

void ListBox::fill(const ListModel& model)
{
    // Redrawing is off while the rows go in, so the list paints once, when the invalidation below
    // repaints it whole.
    SendMessageW(handle(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(handle(), LB_RESETCONTENT, 0, 0);
    for (std::size_t row = 0; row < model.rowCount(); ++row) {
        const std::wstring text = model.rowText(row);
        // The index LB_ADDSTRING returns is where the row landed, so its indent goes on that same
        // row.
        const LRESULT index = SendMessageW(handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageW(handle(), LB_SETITEMDATA, static_cast<WPARAM>(index), model.rowIndent(row));
    }
    SendMessageW(handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(handle(), nullptr, TRUE);
}

std::size_t ListBox::rowCount() const
{
    const LRESULT count = SendMessageW(handle(), LB_GETCOUNT, 0, 0);
    // LB_GETCOUNT answers LB_ERR on failure, which counts as an empty list.
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

std::wstring ListBox::rowText(std::size_t row) const
{
    const LRESULT length = SendMessageW(handle(), LB_GETTEXTLEN, row, 0);
    // A row outside the list gives LB_ERR, a negative length, and so an empty text.
    if (length < 0)
        return {};
    // One more character than the length gives room for the terminating null that LB_GETTEXT
    // writes; the resize then drops it.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(handle(), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::size_t> ListBox::selectedRow() const
{
    const LRESULT row = SendMessageW(handle(), LB_GETCURSEL, 0, 0);
    if (row == LB_ERR)
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

void ListBox::select(std::optional<std::size_t> row)
{
    // Passing -1 clears the selection.
    SendMessageW(handle(), LB_SETCURSEL, row ? static_cast<WPARAM>(*row) : static_cast<WPARAM>(-1), 0);
}

bool ListBox::reflectCommand(WORD notification)
{
    if (notification == LBN_SELCHANGE && onSelectionChanged) {
        // The handler is copied first, so it may replace or clear onSelectionChanged while it
        // runs.
        const auto handler = onSelectionChanged;
        handler(selectedRow());
        return true;
    }
    if (notification == LBN_DBLCLK && onDoubleClick) {
        if (const std::optional<std::size_t> row = selectedRow()) {
            const auto handler = onDoubleClick;
            handler(*row);
        }
        // A double-click with no row selected still counts as handled, though no handler runs.
        return true;
    }
    return false;
}

// Enter acts as a double-click on the selected row; with none selected, nothing runs.
bool ListBox::reflectEnterKey() { return reflectCommand(LBN_DBLCLK); }

bool ListBox::reflectDrawItem(DRAWITEMSTRUCT& item)
{
    // An itemID of -1 comes for an empty list; nothing is drawn, and the message still counts as
    // answered.
    if (item.itemID == static_cast<UINT>(-1))
        return true;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT text = item.rcItem;
    // The text moves right by two pixels plus one step per indent: an indent of 3 at 144 dots per
    // inch starts 2 + 3 × 18 = 56 pixels in.
    text.left += 2 + static_cast<int>(item.itemData) * m_indentStep;
    const std::wstring row = rowText(item.itemID);
    DrawTextW(item.hDC, row.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The focus rectangle frames the whole row, not only its indented text.
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(item.hDC, &item.rcItem);
    return true;
}

} // namespace tarnivo
