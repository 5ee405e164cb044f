#include "conversion/builders/details/AccessPointTable.h"

#include "conversion/builders/Escaping.h"

namespace tarnivo {

namespace {

void separate(std::string& values)
{
    if (!values.empty())
        values += ',';
}

} // namespace

std::size_t AccessPointTable::stringNumber(std::string_view text)
{
    const auto [entry, added] = m_stringNumbers.try_emplace(std::string(text), m_stringNumbers.size());
    if (added) {
        separate(m_strings);
        m_strings += '"';
        appendJsonText(m_strings, text);
        m_strings += '"';
    }
    return entry->second;
}

AccessPointTable::FactColumn& AccessPointTable::column(const ApFact& fact)
{
    for (FactColumn& column : m_columns) {
        if (column.key == fact.key)
            return column;
    }
    FactColumn& added = m_columns.emplace_back();
    added.key = fact.key;
    added.label = fact.label;
    // A text's unit may differ from one access point to the next (a local
    // time's): it goes with the text into what pop-ups show.
    added.unit = fact.isNumber ? fact.unit : std::string_view();
    added.isNumber = fact.isNumber;
    return added;
}

// Puts `value` in the column at `row`, with null in the rows before it that
// had none.
void AccessPointTable::appendValue(std::string& values, std::size_t& rows, std::size_t row, std::string_view value)
{
    for (; rows < row; ++rows) {
        separate(values);
        values += "null";
    }
    separate(values);
    values += value;
    ++rows;
}

void AccessPointTable::add(const ApRecord& record)
{
    const std::size_t row = m_count++;
    // Both texts are numbers as the log wrote them, less leading zeros,
    // which JSON reads as they are.
    separate(m_latitudes);
    m_latitudes += record.Latitude;
    separate(m_longitudes);
    m_longitudes += record.Longitude;
    separate(m_vendors);
    m_vendors += record.details.vendor.empty() ? "null" : std::to_string(stringNumber(record.details.vendor));
    separate(m_randomMacs);
    m_randomMacs += record.details.randomMac ? '1' : '0';

    collectFacts(record, m_facts);
    for (const ApFact& fact : m_facts) {
        FactColumn& target = column(fact);
        if (fact.isNumber) {
            appendValue(target.values, target.rows, row, fact.value);
            continue;
        }
        const std::size_t number = stringNumber(fact.value);
        const bool withUnit = fact.shown.empty() && !fact.unit.empty();
        if ((!fact.shown.empty() || withUnit) && target.shownValues.insert(number).second) {
            const std::size_t shown =
                withUnit ? stringNumber(fact.value + std::string(fact.unit)) : stringNumber(fact.shown);
            separate(target.shown);
            target.shown.append("\"").append(std::to_string(number)).append("\":").append(std::to_string(shown));
        }
        appendValue(target.values, target.rows, row, std::to_string(number));
    }
}

void AccessPointTable::write(TextSink& sink)
{
    sink.write("{\"count\": " + std::to_string(m_count) + ",\r\n\"strings\": [");
    sink.write(m_strings);
    sink.write("],\r\n\"lat\": [");
    sink.write(m_latitudes);
    sink.write("],\r\n\"lon\": [");
    sink.write(m_longitudes);
    sink.write("],\r\n\"vendor\": [");
    sink.write(m_vendors);
    sink.write("],\r\n\"randomMac\": [");
    sink.write(m_randomMacs);
    sink.write("],\r\n\"facts\": [");
    std::string head;
    for (FactColumn& column : m_columns) {
        // Rows after the last that had this fact.
        if (column.rows < m_count)
            appendValue(column.values, column.rows, m_count - 1, "null");
        head.assign(&column == m_columns.data() ? "\r\n" : ",\r\n");
        head.append("{\"key\": \"");
        appendJsonText(head, column.key);
        head.append("\", \"label\": \"");
        appendJsonText(head, column.label);
        head.append("\", \"unit\": \"");
        appendJsonText(head, column.unit);
        head.append("\", \"number\": ").append(column.isNumber ? "true" : "false");
        head.append(", \"shown\": {").append(column.shown).append("}, \"values\": [");
        sink.write(head);
        sink.write(column.values);
        sink.write("]}");
    }
    sink.write("]}");
}

} // namespace tarnivo
