#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarnivo {

// The rows a list shows, known apart from any window: a list control asks
// its model for them when it is filled.
class ListModel {
public:
    virtual ~ListModel() = default;
    virtual std::size_t rowCount() const = 0;
    virtual std::wstring rowText(std::size_t row) const = 0;
    // How many steps the row stands in from the left, for lists that show a
    // path as a tree.
    virtual int rowIndent(std::size_t /*row*/) const { return 0; }
};

// A model of rows held in a vector.
class ListRows : public ListModel {
public:
    struct Row {
        std::wstring text;
        int indent = 0;
    };

    std::vector<Row> rows;

    std::size_t rowCount() const override { return rows.size(); }
    std::wstring rowText(std::size_t row) const override { return rows.at(row).text; }
    int rowIndent(std::size_t row) const override { return rows.at(row).indent; }
};

} // namespace tarnivo
