/*
 * Wraps a Win32 drop-down combo box. fill replaces all rows from a ListModel, and select and
 * selectedRow use the control's current selection. A selection the user changes reaches
 * onSelectionChanged through reflectCommand.
 */
#include "windows/win32/DropDownList.h"

#include "windows/win32/TopWindow.h"

namespace tarnivo {

DropDownList::DropDownList(const CreateArgs& args)
{
    Placement dropped = args.place;
    // A combo box's window height includes its dropped list, so the dropped height is added before
    // scaling.
    dropped.height += args.droppedHeight;
    createControl(L"COMBOBOX", args.parent->handle(), args.parent->scaling().rect(dropped), L"",
        WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS);
}

void DropDownList::fill(const ListModel& model)
{
    SendMessageW(handle(), CB_RESETCONTENT, 0, 0);
    for (std::size_t row = 0; row < model.rowCount(); ++row) {
        const std::wstring text = model.rowText(row);
        SendMessageW(handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

std::size_t DropDownList::rowCount() const
{
    const LRESULT count = SendMessageW(handle(), CB_GETCOUNT, 0, 0);
    // A negative count such as CB_ERR reads as no rows.
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

std::optional<std::size_t> DropDownList::selectedRow() const
{
    const LRESULT row = SendMessageW(handle(), CB_GETCURSEL, 0, 0);
    if (row == CB_ERR)
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

void DropDownList::select(std::optional<std::size_t> row)
{
    // No row sends -1, which clears the selection.
    SendMessageW(handle(), CB_SETCURSEL, row ? static_cast<WPARAM>(*row) : static_cast<WPARAM>(-1), 0);
}

bool DropDownList::reflectCommand(WORD notification)
{
    if (notification != CBN_SELCHANGE || !onSelectionChanged)
        return false;
    // A change that leaves no row selected is not reported, yet still counts as handled.
    if (const std::optional<std::size_t> row = selectedRow()) {
        const auto handler = onSelectionChanged;
        handler(*row);
    }
    return true;
}

} // namespace tarnivo
