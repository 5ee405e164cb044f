#include "conversion/builders/details/AccessPointTable.h"

#include "conversion/builders/Escaping.h"

#include <charconv>

namespace tarnivo {

namespace {

void separate(std::string& values)
{
    if (!values.empty())
        values += ',';
}

// A number's decimal digits, in the caller's buffer.
std::string_view decimal(std::size_t number, char (&text)[24])
{
    return std::string_view(text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, number).ptr - text));
}

void appendNumber(std::string& out, std::size_t number)
{
    char text[24];
    out += decimal(number, text);
}

} // namespace

// Most texts are met again (a class, an encryption, a vendor): they are
// looked up by view, and only a new one is copied, into m_texts, to be the
// key that the map views.
std::size_t AccessPointTable::stringNumber(std::string_view text)
{
    if (const auto known = m_stringNumbers.find(text); known != m_stringNumbers.end())
        return known->second;
    const std::size_t number = m_stringNumbers.size();
    m_stringNumbers.emplace(m_texts.keep(text), number);
    separate(m_strings);
    m_strings += '"';
    appendJsonText(m_strings, text);
    m_strings += '"';
    return number;
}

AccessPointTable::FactColumn& AccessPointTable::column(const ApFact& fact)
{
    if (FactColumn* known = m_columns.find(fact.key))
        return *known;
    FactColumn added;
    added.key = fact.key;
    added.label = fact.label;
    // A text's unit may differ from one access point to the next (a local
    // time's): it goes with the text into what pop-ups show.
    added.unit = fact.isNumber ? fact.unit : std::string_view();
    added.isNumber = fact.isNumber;
    return m_columns.add(std::move(added));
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

void AccessPointTable::add(const ApRecord& record, const std::vector<ApFact>& facts)
{
    const std::size_t row = m_count++;
    // Both texts are numbers as the log wrote them, less leading zeros,
    // which JSON reads as they are.
    separate(m_latitudes);
    m_latitudes += record.Latitude;
    separate(m_longitudes);
    m_longitudes += record.Longitude;
    separate(m_vendors);
    if (record.details.vendor.empty())
        m_vendors += "null";
    else
        appendNumber(m_vendors, stringNumber(record.details.vendor));
    separate(m_randomMacs);
    m_randomMacs += record.details.randomMac ? '1' : '0';

    m_columns.restart();
    for (const ApFact& fact : facts) {
        FactColumn& target = column(fact);
        if (fact.isNumber) {
            appendValue(target.values, target.rows, row, fact.value());
            continue;
        }
        const std::size_t number = stringNumber(fact.value());
        const bool withUnit = fact.shown.empty() && !fact.unit.empty();
        if ((!fact.shown.empty() || withUnit) && target.shownValues.insert(number).second) {
            const std::size_t shown =
                withUnit ? stringNumber(std::string(fact.value()).append(fact.unit)) : stringNumber(fact.shown);
            separate(target.shown);
            target.shown += '"';
            appendNumber(target.shown, number);
            target.shown += "\":";
            appendNumber(target.shown, shown);
        }
        char text[24];
        appendValue(target.values, target.rows, row, decimal(number, text));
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
    for (FactColumn& column : m_columns.slots()) {
        // Rows after the last that had this fact.
        if (column.rows < m_count)
            appendValue(column.values, column.rows, m_count - 1, "null");
        head.assign(&column == m_columns.slots().data() ? "\r\n" : ",\r\n");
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
