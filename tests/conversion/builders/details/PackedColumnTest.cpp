/*
 * Checks PackedColumn, which takes a value per row as a decimal text or as whole units and writes
 * the column as JSON. The cases show each value stored as an offset from the least value ("base")
 * in 1, 2 or 4 bytes, with all-ones bytes for a row without a value; values it cannot pack come
 * out as a plain JSON array.
 */
#include "conversion/builders/details/PackedColumn.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

using namespace tarnivo;

namespace {

// A value at a row: a decimal text, or whole units.
struct Entry {
    std::size_t row;
    std::string_view text;
    // When set, addUnits takes this count of units at the column's decimals and the text is
    // unused.
    std::optional<std::int64_t> units = std::nullopt;
};

struct ColumnCase : NamedCase {
    int decimals;
    std::vector<Entry> entries;
    // Rows written; a row below count with no entry comes out as the none value, or null in the
    // plain form.
    std::size_t count;
    const char* written;
};

class PackedColumns : public testing::TestWithParam<ColumnCase> { };

// The bytes in each case's comment are what its base64 holds.
TEST_P(PackedColumns, WriteTheFewestBytesThatHoldTheValues)
{
    // decimals is only the starting scale: FinerUnitsForLaterDecimals starts at 0, yet "12.25"
    // moves the whole column to hundredths, so 54 is stored as 5400.
    PackedColumn column(GetParam().decimals);
    for (const Entry& entry : GetParam().entries) {
        if (entry.units)
            column.addUnits(entry.row, *entry.units);
        else
            column.addDecimal(entry.row, entry.text);
    }
    std::string written;
    column.write(written, GetParam().count);
    EXPECT_EQ(written, GetParam().written);
}

// One byte holds offsets up to 254, as 255 is its none value; TwoBytesForASpanOf255 therefore
// needs two bytes.
INSTANTIATE_TEST_SUITE_P(Columns, PackedColumns,
    testing::Values(
        // -76, none, -100 from -100: 18 ff 00.
        ColumnCase {"OneByteFromTheLeastWithNoneBetween", 0, {{0, "-76"}, {2, "-100"}}, 3,
            "{\"bytes\": 1, \"base\": -100, \"decimals\": 0, \"data\": \"GP8A\"}"},
        // 255 is the one byte's "none": 00 00, ff 00.
        ColumnCase {"TwoBytesForASpanOf255", 0, {{0, "0"}, {1, "255"}}, 2,
            "{\"bytes\": 2, \"base\": 0, \"decimals\": 0, \"data\": \"AAD/AA==\"}"},
        // 00 00 00 00, ff ff 00 00.
        ColumnCase {"FourBytesPastTwo", 0, {{0, "0"}, {1, "65535"}}, 2,
            "{\"bytes\": 4, \"base\": 0, \"decimals\": 0, \"data\": \"AAAAAP//AAA=\"}"},
        // 5400, 550, 1225 hundredths from 550: f2 12, 00 00, a3 02.
        ColumnCase {"FinerUnitsForLaterDecimals", 0, {{0, "54"}, {1, "5.5"}, {2, "12.25"}}, 3,
            "{\"bytes\": 2, \"base\": 550, \"decimals\": 2, \"data\": \"8hIAAKMC\"}"},
        ColumnCase {"NoRows", 0, {}, 0, "{\"bytes\": 1, \"base\": 0, \"decimals\": 0, \"data\": \"\"}"},
        ColumnCase {"RowsWithoutValues", 0, {}, 2, "{\"bytes\": 1, \"base\": 0, \"decimals\": 0, \"data\": \"//8=\"}"},
        // 90 and -90 degrees in 1e-7 from -900000000: 00 d2 49 6b, 00 00 00 00.
        ColumnCase {"ThePoles", 7, {{0, "", 900000000}, {1, "", -900000000}}, 2,
            "{\"bytes\": 4, \"base\": -900000000, \"decimals\": 7, \"data\": \"ANJJawAAAAA=\"}"},
        // 180 and -180 degrees: a span of 3600000000, 00 a4 93 d6.
        ColumnCase {"TheAntimeridianBothWays", 7, {{0, "", 1800000000}, {1, "", -1800000000}}, 2,
            "{\"bytes\": 4, \"base\": -1800000000, \"decimals\": 7, \"data\": \"AKST1gAAAAA=\"}"},
        ColumnCase {"PlainPastNineDecimals", 0, {{0, "2"}, {1, "1.0000000001"}}, 3, "[2,1.0000000001,null]"},
        ColumnCase {"PlainPastThirtyTwoBits", 1, {{1, "3000000000"}}, 2, "[null,3e+09]"},
        ColumnCase {"PlainForAnotherNotation", 0, {{0, "7"}, {1, "1e5"}}, 2, "[7,1e+05]"}),
    CaseName());

} // namespace
