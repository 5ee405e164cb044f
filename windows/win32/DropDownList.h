#pragma once

#include "windows/win32/ListModel.h"
#include "windows/win32/Scaling.h"
#include "windows/win32/Wnd.h"

#include <functional>
#include <optional>

namespace tarnivo {

class TopWindow;

// A closed list that shows its selected row and drops down the others.
class DropDownList : public Wnd {
public:
    struct CreateArgs {
        const TopWindow* parent = nullptr;
        Placement place {}; // the closed list's place
        int droppedHeight = 200; // how far the list drops, at 96 dots per inch
    };

    explicit DropDownList(const CreateArgs& args);

    void fill(const ListModel& model);
    std::size_t rowCount() const;
    std::optional<std::size_t> selectedRow() const;
    // Selects a row as the program, without a notification.
    void select(std::optional<std::size_t> row);

    // The user chose another row.
    std::function<void(std::size_t row)> onSelectionChanged;

    bool reflectCommand(WORD notification) override;
};

} // namespace tarnivo
