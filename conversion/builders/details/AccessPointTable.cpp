#include "conversion/builders/details/AccessPointTable.h"

#include "conversion/builders/Escaping.h"

#include <charconv>
#include <cmath>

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

// A coordinate as the log wrote it, in the column's units of 1e-7 degrees;
// a text that is no number leaves the row without a value.
void addCoordinate(PackedColumn& column, std::size_t row, std::string_view text)
{
    double degrees = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), degrees).ec != std::errc())
        return;
    column.addUnits(row, std::llround(degrees * 1e7));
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
    added.isFlag = fact.isNumber;
    if (fact.key == "mac")
        added.addresses = std::make_unique<AddressColumn>();
    if (fact.key == "first_seen" || fact.key == "last_seen")
        added.times = std::make_unique<TimeColumn>();
    return m_columns.add(std::move(added));
}

void AccessPointTable::add(const ApRecord& record, const std::vector<ApFact>& facts)
{
    const std::size_t row = m_count++;
    addCoordinate(m_latitudes, row, record.Latitude);
    addCoordinate(m_longitudes, row, record.Longitude);

    m_columns.restart();
    for (const ApFact& fact : facts)
        addFact(row, fact);
}

void AccessPointTable::addFact(std::size_t row, const ApFact& fact)
{
    FactColumn& target = column(fact);
    const auto textNumberOf = [this, &target, &fact](std::string_view) { return textNumber(target, fact); };
    if (target.addresses) {
        target.addresses->add(row, fact.value(), textNumberOf);
        return;
    }
    if (target.times) {
        target.times->add(row, fact.value(), fact.unit, textNumberOf);
        return;
    }
    if (fact.isNumber) {
        // A flag, written true, counts as 1.
        const bool isTrue = fact.value() == "true";
        target.isFlag = target.isFlag && isTrue;
        target.values.addDecimal(row, isTrue ? "1" : fact.value());
        return;
    }
    target.values.addUnits(row, static_cast<std::int64_t>(textNumber(target, fact)));
}

// The string number of the fact's text, and what pop-ups show in its place
// paired with it in the column's "shown".
std::size_t AccessPointTable::textNumber(FactColumn& column, const ApFact& fact)
{
    const std::size_t number = stringNumber(fact.value());
    const bool withUnit = fact.shown.empty() && !fact.unit.empty();
    if ((!fact.shown.empty() || withUnit) && column.shownValues.insert(number).second) {
        const std::size_t shown =
            withUnit ? stringNumber(std::string(fact.value()).append(fact.unit)) : stringNumber(fact.shown);
        separate(column.shown);
        column.shown += '"';
        appendNumber(column.shown, number);
        column.shown += "\":";
        appendNumber(column.shown, shown);
    }
    return number;
}

void AccessPointTable::writeFactHead(std::string& out, const FactColumn& column, bool isFirst) const
{
    out.append(isFirst ? "\r\n" : ",\r\n");
    out.append("{\"key\": \"");
    appendJsonText(out, column.key);
    out.append("\", \"label\": \"");
    appendJsonText(out, column.label);
    out.append("\", \"unit\": \"");
    appendJsonText(out, column.unit);
    out.append("\", \"number\": ").append(column.isNumber ? "true" : "false");
    out.append(", \"flag\": ").append(column.isNumber && column.isFlag ? "true" : "false");
    out.append(", \"shown\": {").append(column.shown).append("}, \"values\": ");
}

void AccessPointTable::write(TextSink& sink)
{
    sink.write("{\"count\": " + std::to_string(m_count) + ",\r\n\"strings\": [");
    sink.write(m_strings);
    std::string text = "],\r\n\"lat\": ";
    m_latitudes.write(text, m_count);
    text.append(",\r\n\"lon\": ");
    m_longitudes.write(text, m_count);
    text.append(",\r\n\"facts\": [");
    sink.write(text);
    for (const FactColumn& column : m_columns.slots()) {
        text.clear();
        writeFactHead(text, column, &column == m_columns.slots().data());
        if (column.addresses)
            column.addresses->write(text, m_count);
        else if (column.times)
            column.times->write(text, m_count);
        else
            column.values.write(text, m_count);
        text.append("}");
        sink.write(text);
    }
    sink.write("]}");
}

} // namespace tarnivo
