#pragma once

#include "conversion/builders/details/PackedColumn.h"
#include "conversion/model/LoggedTime.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tarnivo {

// A time column of the detailed page's data block (first seen, last seen):
// seconds since 1970 in place of a text each in the string table, which
// for times, nearly one per access point, costs five times as much.
//
//   {"zone": "utc", "unit": "", "seconds": PackedColumn, "texts": {"7": 12}}
//
// A row's seconds stand for its time as LoggedTime.h writes it in the
// column's zone ("utc", with its "Z"; "local", the logger's, without),
// which the first time sets; "unit" is what pop-ups show after a time of
// the column's zone (" (local time)"). A row whose text is not such a time
// (the other zone, say) has its string number in "texts" instead.
class TimeColumn {
public:
    // A row's time text with its unit; `textNumber`, its string number, is
    // asked for only when the text must go in the string table.
    template <typename TextNumber>
    void add(std::size_t row, std::string_view text, std::string_view unit, TextNumber textNumber)
    {
        if (const std::optional<std::int64_t> seconds = secondsIn(text, unit))
            m_seconds.addUnits(row, *seconds);
        else
            m_texts.emplace(row, textNumber(text));
    }

    void write(std::string& out, std::size_t count) const;

private:
    // The seconds of a time in the column's form, or nothing.
    std::optional<std::int64_t> secondsIn(std::string_view text, std::string_view unit);

    std::optional<TimeZone> m_zone;
    std::string m_unit;
    PackedColumn m_seconds;
    std::unordered_map<std::size_t, std::size_t> m_texts; // row: string number
};

} // namespace tarnivo
