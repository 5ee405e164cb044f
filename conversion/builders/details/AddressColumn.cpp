/*
 * Turns MAC texts into 48-bit values and writes them as one base64 column, with a side table for
 * the rows kept as string numbers. The header's add calls fillTo, then read, then pushes either
 * the address or kText joined with the row's string number. The column's letter case is set by the
 * first address that has hex letters, and read refuses later addresses written in the other case.
 */
#include "conversion/builders/details/AddressColumn.h"

#include "conversion/builders/details/Base64Text.h"

namespace tarnivo {

void AddressColumn::fillTo(std::size_t row)
{
    // Rows skipped by access points without a MAC are padded with kNone, so the next push_back
    // lands at index row.
    if (m_rows.size() < row)
        m_rows.resize(row, kNone);
}

std::uint64_t AddressColumn::read(std::string_view text)
{
    constexpr std::size_t kLength = 17; // "00:1c:10:4a:5b:01"
    if (text.size() != kLength)
        return kNone;
    std::uint64_t address = 0;
    LetterCase letters = LetterCase::Unknown;
    for (std::size_t at = 0; at < kLength; ++at) {
        const char c = text[at];
        // Positions 2, 5, 8, 11 and 14 hold the separators.
        if (at % 3 == 2) {
            if (c != ':')
                return kNone;
            continue;
        }
        unsigned digit = 0;
        LetterCase seen = LetterCase::Unknown;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
            seen = LetterCase::Lower;
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
            seen = LetterCase::Upper;
        } else {
            return kNone;
        }
        if (seen != LetterCase::Unknown) {
            // A text that mixes cases within itself cannot be rewritten in one case, so it goes to
            // the string table.
            if (letters != LetterCase::Unknown && letters != seen)
                return kNone;
            letters = seen;
        }
        address = address << 4 | digit;
    }
    // Its six 0xff bytes would read as no value in the packed data.
    if (address == kBroadcast)
        return kNone;
    // A digits-only address reads the same in either case, so it leaves m_case unset.
    if (letters == LetterCase::Unknown)
        return address;
    if (m_case == LetterCase::Unknown)
        m_case = letters;
    return letters == m_case ? address : kNone;
}

void AddressColumn::write(std::string& out, std::size_t count) const
{
    constexpr std::size_t kBytes = 6;
    // Every row starts as 0xff bytes, so text rows, kNone rows and rows past m_rows.size() stay
    // without a value.
    std::string packed(count * kBytes, '\xff');
    std::string texts;
    for (std::size_t row = 0; row < m_rows.size() && row < count; ++row) {
        const std::uint64_t value = m_rows[row];
        if (value == kNone)
            continue;
        if (value & kText) {
            texts.append(texts.empty() ? "\"" : ", \"").append(std::to_string(row)).append("\": ");
            texts.append(std::to_string(value & ~kText));
            continue;
        }
        // Most significant byte first, as the address is written.
        for (std::size_t byte = 0; byte < kBytes; ++byte)
            packed[row * kBytes + byte] = static_cast<char>(value >> (8 * (kBytes - 1 - byte)) & 0xff);
    }
    out.append("{\"address\": \"").append(m_case == LetterCase::Upper ? "upper" : "lower");
    out.append("\", \"data\": \"");
    appendBase64(out, packed);
    out.append("\", \"texts\": {").append(texts).append("}}");
}

} // namespace tarnivo
