#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// A column of the detailed page's data block: a number or nothing per row,
// packed as the page reads it fastest:
//
//   {"bytes": 2, "base": -100, "decimals": 1, "data": "<base64>"}
//
// Each row is an unsigned little-endian integer of `bytes` bytes, 1, 2 or
// 4, the fewest that the span of the column's values needs; the row's value
// is (base + stored) / 10^decimals, and a stored integer with every bit set
// means that the row has none. Dividing two exact integers gives the page
// the very number that reading the decimal text would. Base64 holds no "<",
// so the column cannot end the script element it stands in.
//
// Numbers that do not fit (more than 9 decimals, or beyond 32 bits in the
// column's unit) turn the column into a JSON array of numbers and null,
// which the page reads as well.
class PackedColumn {
public:
    // Values are counted in units of 10^-decimals; decimal texts with more
    // digits after the point make the unit finer.
    explicit PackedColumn(int decimals = 0);

    // `units` in the column's unit at `row`, which follows every row given
    // so far; the rows between have no value.
    void addUnits(std::size_t row, std::int64_t units);
    // A decimal text at `row`: "-76", "5.5", "12.0".
    void addDecimal(std::size_t row, std::string_view text);

    // Appends the column of `count` rows, those after the last given
    // without a value.
    void write(std::string& out, std::size_t count) const;

private:
    static constexpr std::int32_t kNone = INT32_MIN;
    static constexpr int kMaxDecimals = 9;

    void fillTo(std::size_t row);
    bool refine(int decimals);
    void makePlain();
    void addPlain(std::size_t row, double value);
    void writePacked(std::string& out, std::size_t count) const;
    void writePlain(std::string& out, std::size_t count) const;

    int m_decimals;
    std::vector<std::int32_t> m_units; // kNone where a row has no value
    bool m_isPlain = false;
    std::vector<double> m_plain; // once plain: NaN where a row has no value
};

} // namespace tarnivo
