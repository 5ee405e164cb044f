/*
 * Stores each time as seconds in a PackedColumn when it matches the column's zone and unit, and
 * otherwise keeps the row's string number; write puts both into one JSON object.
 */
#include "conversion/builders/details/TimeColumn.h"

#include "conversion/builders/Escaping.h"

#include <algorithm>
#include <vector>

namespace tarnivo {

std::optional<std::int64_t> TimeColumn::secondsIn(std::string_view text, std::string_view unit)
{
    const std::optional<std::int64_t> seconds = secondsOfLoggedTime(text);
    if (!seconds)
        return std::nullopt;
    const TimeZone zone = zoneOfLoggedTime(text);
    // The first time that reads as seconds fixes the zone and unit for every later row.
    if (!m_zone) {
        m_zone = zone;
        m_unit = unit;
    }
    // Only a time that its seconds give back as it stands.
    if (zone != *m_zone || unit != m_unit || loggedTimeText(*seconds, zone) != text)
        return std::nullopt;
    return seconds;
}

void TimeColumn::write(std::string& out, std::size_t count) const
{
    // If no time was ever accepted, m_zone is empty and the zone is written as "utc".
    out.append("{\"zone\": \"").append(m_zone == TimeZone::LoggerLocal ? "local" : "utc");
    out.append("\", \"unit\": \"");
    appendJsonText(out, m_unit);
    out.append("\", \"seconds\": ");
    m_seconds.write(out, count);
    std::vector<std::pair<std::size_t, std::size_t>> texts(m_texts.begin(), m_texts.end());
    // Sorting by row makes the output independent of the hash map's order.
    std::sort(texts.begin(), texts.end());
    out.append(", \"texts\": {");
    for (const auto& [row, number] : texts) {
        // Only the first pair goes without a separator; it is found by address, since every row is
        // a key only once.
        if (&row != &texts.front().first)
            out.append(", ");
        out.append("\"").append(std::to_string(row)).append("\": ").append(std::to_string(number));
    }
    out.append("}}");
}

} // namespace tarnivo
