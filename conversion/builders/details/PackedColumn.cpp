/*
 * Collects one numeric column row by row and writes it in one of two forms. In the packed form,
 * values are integers in a shared decimal unit, offset by the column's minimum and stored in 1, 2
 * or 4 little-endian bytes that are then base64-encoded. Once any value does not fit that form,
 * the column becomes a plain JSON array. m_units holds the integers, with kNone for gaps.
 * makePlain turns them once, for good, into doubles in m_plain, with NaN for gaps. A decimal text
 * with more digits after the point rescales every stored integer to the finer unit.
 */
#include "conversion/builders/details/PackedColumn.h"

#include "conversion/builders/details/Base64Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace tarnivo {

namespace {

// A decimal text's digits as one whole number, and how many of them follow
// the point.
struct Decimal {
    std::int64_t digits = 0;
    int decimals = 0;
};

// Nothing for a text that is no plain decimal, or one of more digits than
// a whole number holds.
std::optional<Decimal> readDecimal(std::string_view text)
{
    // The largest 18-digit number is below the int64 limit, so digits * 10 + c cannot overflow.
    constexpr int kMaxDigits = 18;
    std::size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const bool negative = at == 1;
    Decimal decimal;
    int digitCount = 0;
    bool afterPoint = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        // Only the first point is skipped; a second one fails the digit test below, so "1.2.3"
        // gives nothing.
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (c < '0' || c > '9' || ++digitCount > kMaxDigits)
            return std::nullopt;
        decimal.digits = decimal.digits * 10 + (c - '0');
        // Example: "-12.50" gives digits 1250 and decimals 2, and the sign below makes it -1250.
        decimal.decimals += afterPoint ? 1 : 0;
    }
    if (digitCount == 0)
        return std::nullopt;
    if (negative)
        decimal.digits = -decimal.digits;
    return decimal;
}

std::int64_t powerOfTen(int exponent)
{
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

bool fitsUnits(std::int64_t units)
{
    // INT32_MIN is left out because it is kNone.
    return units > std::numeric_limits<std::int32_t>::min() && units <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

PackedColumn::PackedColumn(int decimals)
    : m_decimals(decimals)
{
}

void PackedColumn::fillTo(std::size_t row)
{
    // Rows skipped since the last value become kNone, so a value's index stays equal to its row.
    if (m_units.size() < row)
        m_units.resize(row, kNone);
}

void PackedColumn::addUnits(std::size_t row, std::int64_t units)
{
    // Once one value needs more than 32 bits, the whole column turns plain and every later value
    // goes through a double.
    if (!m_isPlain && !fitsUnits(units))
        makePlain();
    if (m_isPlain) {
        // Example: 123 units at 2 decimals is added as 1.23.
        addPlain(row, static_cast<double>(units) / static_cast<double>(powerOfTen(m_decimals)));
        return;
    }
    fillTo(row);
    m_units.push_back(static_cast<std::int32_t>(units));
}

void PackedColumn::addDecimal(std::size_t row, std::string_view text)
{
    const std::optional<Decimal> decimal = readDecimal(text);
    // A decimal is packed only if it has at most 9 decimals, its digits fit 32 bits, and the
    // stored values can be rescaled to its unit.
    if (!m_isPlain && decimal && decimal->decimals <= kMaxDecimals && fitsUnits(decimal->digits) &&
        refine(decimal->decimals)) {
        // After refine, m_decimals is at least the text's decimals. Example: at 2 decimals, "5.5"
        // gives digits 55 and decimals 1, so 55 * 10 = 550 units.
        addUnits(row, decimal->digits * powerOfTen(m_decimals - decimal->decimals));
        return;
    }
    // Any text that fails those tests turns the column plain; a text from_chars cannot read stays
    // NaN and is written as null.
    makePlain();
    double value = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(text.data(), text.data() + text.size(), value);
    // JSON has no infinities.
    addPlain(row, std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN());
}

// Makes the unit 10^-decimals where it is coarser; false when a value
// given so far would not fit in the finer one.
bool PackedColumn::refine(int decimals)
{
    // A text with fewer decimals leaves the unit as it is; addDecimal scales that text's digits up
    // instead.
    if (decimals <= m_decimals)
        return true;
    const std::int64_t factor = powerOfTen(decimals - m_decimals);
    // Every value is checked before any changes, so a failed refine leaves the column untouched.
    for (const std::int32_t units : m_units) {
        if (units != kNone && !fitsUnits(units * factor))
            return false;
    }
    for (std::int32_t& units : m_units) {
        if (units != kNone)
            units = static_cast<std::int32_t>(units * factor);
    }
    m_decimals = decimals;
    return true;
}

void PackedColumn::makePlain()
{
    if (m_isPlain)
        return;
    const double scale = static_cast<double>(powerOfTen(m_decimals));
    m_plain.reserve(m_units.size());
    for (const std::int32_t units : m_units)
        m_plain.push_back(units == kNone ? std::numeric_limits<double>::quiet_NaN() : units / scale);
    m_units = {};
    m_isPlain = true;
}

void PackedColumn::addPlain(std::size_t row, double value)
{
    if (m_plain.size() < row)
        m_plain.resize(row, std::numeric_limits<double>::quiet_NaN());
    m_plain.push_back(value);
}

void PackedColumn::write(std::string& out, std::size_t count) const
{
    if (m_isPlain)
        writePlain(out, count);
    else
        writePacked(out, count);
}

void PackedColumn::writePacked(std::string& out, std::size_t count) const
{
    std::int64_t low = std::numeric_limits<std::int64_t>::max();
    std::int64_t high = std::numeric_limits<std::int64_t>::min();
    for (const std::int32_t units : m_units) {
        if (units != kNone) {
            low = std::min<std::int64_t>(low, units);
            high = std::max<std::int64_t>(high, units);
        }
    }
    // A column with no values gets base 0 and one byte per row, every row written as none.
    if (low > high)
        low = high = 0;
    // The largest stored integer is kept for "no value".
    const std::int64_t span = high - low;
    // Each width stops one short of its all-ones value, the none marker: values from -100 to 200
    // span 300 and take 2 bytes, and a span of 255 also takes 2. Since INT32_MIN is never stored,
    // a 4-byte span stays below 0xffffffff.
    const std::size_t bytes = span < 0xff ? 1 : span < 0xffff ? 2 : 4;
    // Every row starts as all 0xff bytes, so gaps and rows past the last value need no writing.
    std::string packed(count * bytes, '\xff');
    for (std::size_t row = 0; row < m_units.size() && row < count; ++row) {
        if (m_units[row] == kNone)
            continue;
        // The offset from low is written low byte first, which makes each row little-endian.
        const auto stored = static_cast<std::uint32_t>(m_units[row] - low);
        for (std::size_t byte = 0; byte < bytes; ++byte)
            packed[row * bytes + byte] = static_cast<char>(stored >> (8 * byte) & 0xff);
    }
    out.append("{\"bytes\": ").append(std::to_string(bytes));
    out.append(", \"base\": ").append(std::to_string(low));
    out.append(", \"decimals\": ").append(std::to_string(m_decimals)).append(", \"data\": \"");
    appendBase64(out, packed);
    out.append("\"}");
}

void PackedColumn::writePlain(std::string& out, std::size_t count) const
{
    out += '[';
    for (std::size_t row = 0; row < count; ++row) {
        if (row > 0)
            out += ',';
        // Rows past the last value given are written as null.
        const double value = row < m_plain.size() ? m_plain[row] : std::numeric_limits<double>::quiet_NaN();
        if (std::isnan(value)) {
            out += "null";
            continue;
        }
        char text[32];
        // to_chars without a format gives the shortest text that reads back as the same double.
        out.append(text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text));
    }
    out += ']';
}

} // namespace tarnivo
