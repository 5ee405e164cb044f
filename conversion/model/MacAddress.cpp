/*
 * Reads the three spellings of a 48-bit hardware address into one number and writes it back in the
 * colon form. macKey relies on that round trip, so every spelling of an address yields the same
 * key, while any other text keys as its lowercase.
 */
#include "conversion/model/MacAddress.h"

#include <cctype>

namespace tarnivo {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Where a spelling puts its separators: every third character from the
// third (octets by ":" or "-"), every fifth from the fifth (groups of four
// by "."), or nowhere.
struct Spelling {
    std::size_t length;
    std::size_t period; // a separator after every period - 1 digits; 0 for none
};

// The three lengths differ, so for any text at most one spelling applies.
constexpr Spelling kSpellings[] = {{17, 3}, {14, 5}, {12, 0}};

} // namespace

std::optional<MacAddress> MacAddress::parse(std::string_view text)
{
    for (const Spelling& spelling : kSpellings) {
        if (text.size() != spelling.length)
            continue;
        // The separator is taken from its first position, and every later one must equal it, so
        // "00:0c-41:aa:bb:cc" is refused.
        const char separator = spelling.period == 0 ? '\0' : text[spelling.period - 1];
        if (spelling.period == 3 ? separator != ':' && separator != '-' : spelling.period == 5 && separator != '.')
            return std::nullopt;
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // With period 3 the separators sit at indexes 2, 5, 8 and so on; with period 5 at 4
            // and 9.
            if (spelling.period != 0 && i % spelling.period == spelling.period - 1) {
                if (text[i] != separator)
                    return std::nullopt;
                continue;
            }
            const int value = hexValue(text[i]);
            if (value < 0)
                return std::nullopt;
            // Twelve hex digits of four bits each fill exactly the 48 bits.
            bits = bits << 4 | static_cast<std::uint64_t>(value);
        }
        return MacAddress(bits);
    }
    return std::nullopt;
}

MacAddress MacAddress::ofOctets(const std::array<std::uint8_t, 6>& octets)
{
    std::uint64_t bits = 0;
    for (const std::uint8_t octet : octets)
        bits = bits << 8 | octet;
    return MacAddress(bits);
}

std::string MacAddress::text() const
{
    std::string text;
    appendText(text);
    return text;
}

void MacAddress::appendText(std::string& out) const
{
    constexpr const char* kDigits = "0123456789abcdef";
    char text[17];
    char* at = text;
    // The shift steps from 40 down to 0, one octet at a time, writing the high digit and then the
    // low one. Six octets make 12 digits plus 5 colons, exactly the 17 characters appended with no
    // terminator.
    for (int shift = kBits - 8; shift >= 0; shift -= 8) {
        if (at != text)
            *at++ = ':';
        *at++ = kDigits[m_bits >> (shift + 4) & 0xF];
        *at++ = kDigits[m_bits >> shift & 0xF];
    }
    out.append(text, sizeof text);
}

std::string macKey(std::string_view mac)
{
    if (const std::optional<MacAddress> address = MacAddress::parse(mac))
        return address->text();
    std::string key(mac);
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

} // namespace tarnivo
