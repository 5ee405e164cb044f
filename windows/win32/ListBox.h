#pragma once

#include "windows/win32/ListModel.h"
#include "windows/win32/Scaling.h"
#include "windows/win32/Wnd.h"

#include <functional>
#include <optional>

namespace tarnivo {

class TopWindow;

// A list of rows of one model, one selected at most. Rows with an indent
// stand in by that many steps, so that a path shows as a tree.
class ListBox : public Wnd {
public:
    struct CreateArgs {
        const TopWindow* parent = nullptr;
        Placement place {};
        bool indented = false; // the rows' indents count
    };

    explicit ListBox(const CreateArgs& args);

    // Fills the list anew from model's rows, without a selection.
    void fill(const ListModel& model);
    std::size_t rowCount() const;
    std::wstring rowText(std::size_t row) const;
    std::optional<std::size_t> selectedRow() const;
    // Selects a row (none: nullopt) as the program, without a notification.
    void select(std::optional<std::size_t> row);

    // The user changed the selection, by mouse or keys.
    std::function<void(std::optional<std::size_t> row)> onSelectionChanged;
    // The user double-clicked a row, or pressed Enter on the selected one.
    std::function<void(std::size_t row)> onDoubleClick;

    bool reflectCommand(WORD notification) override;
    bool reflectDrawItem(DRAWITEMSTRUCT& item) override;
    bool reflectEnterKey() override;

private:
    int m_indentStep;
};

} // namespace tarnivo
