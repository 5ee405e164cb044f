/*
 * Turns an export's bytes into UTF-8 and supplies the UTF-8 helpers the rest of the conversion
 * uses. exportTextAsUtf8 tries its readings in a fixed order: a UTF-16 byte order mark, then
 * UTF-16 recognised by its NUL pattern, then valid UTF-8 less any UTF-8 mark, and last
 * Windows-1252 through kWindows1252High for 0x80..0x9F. isValidUtf8 and nextCodePoint both rest on
 * sequenceLength, so they accept and reject the same sequences. appendUtf8 is the encoder that the
 * UTF-16 and Windows-1252 paths write through.
 */
#include "conversion/model/TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tarnivo {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes the
// code page leaves undefined map to the C1 controls, as browsers do.
constexpr char16_t kWindows1252High[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

// A continuation byte has the bit pattern 10xxxxxx, that is 0x80..0xBF.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at text[position], or 0.
std::size_t sequenceLength(std::string_view text, std::size_t position)
{
    // Reads past the end as 0, which is never a continuation byte, so a sequence cut off by the
    // end of the text gives 0 instead of reading out of range.
    const auto byteAt = [&](std::size_t offset) -> unsigned char {
        return position + offset < text.size() ? static_cast<unsigned char>(text[position + offset]) : 0;
    };
    const unsigned char lead = byteAt(0);
    if (lead < 0x80)
        return 1;
    // Leads 0xC0 and 0xC1 are left out because they could only encode values below 0x80, an
    // overlong form; 0xC3 0xA9, for instance, gives 2.
    if (lead >= 0xC2 && lead <= 0xDF)
        return isContinuation(byteAt(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char second = byteAt(1);
        // The second byte's range is narrowed for two leads: after 0xE0 it must be 0xA0 or more,
        // which rules out overlong three-byte forms, and after 0xED it must be 0x9F or less, which
        // rules out U+D800..U+DFFF.
        const bool secondOk = lead == 0xE0 ? (second >= 0xA0 && second <= 0xBF)
            : lead == 0xED                 ? (second >= 0x80 && second <= 0x9F) // no surrogates
                                           : isContinuation(second);
        return secondOk && isContinuation(byteAt(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char second = byteAt(1);
        // Likewise, after 0xF0 the second byte must be 0x90 or more, so there are no overlong
        // four-byte forms, and after 0xF4 it must be 0x8F or less, so nothing above U+10FFFF
        // passes; leads above 0xF4 reach the final return.
        const bool secondOk = lead == 0xF0 ? (second >= 0x90 && second <= 0xBF)
            : lead == 0xF4                 ? (second >= 0x80 && second <= 0x8F)
                                           : isContinuation(second);
        return secondOk && isContinuation(byteAt(2)) && isContinuation(byteAt(3)) ? 4 : 0;
    }
    return 0;
}

} // namespace

bool isValidUtf8(std::string_view text)
{
    std::size_t position = 0;
    while (position < text.size()) {
        // Eight ASCII bytes at a time, the common case.
        std::uint64_t eightBytes;
        if (position + sizeof eightBytes <= text.size()) {
            // memcpy reads eight bytes into a word with no alignment needs; the mask tests every
            // byte's top bit at once, and a single byte of 0x80 or more sends the loop to the
            // byte-by-byte check.
            std::memcpy(&eightBytes, text.data() + position, sizeof eightBytes);
            if ((eightBytes & 0x8080808080808080u) == 0) {
                position += sizeof eightBytes;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[position]) < 0x80) {
            ++position;
            continue;
        }
        // A non-ASCII lead is checked as a whole sequence, and one malformed or truncated sequence
        // makes the whole text invalid.
        const std::size_t length = sequenceLength(text, position);
        if (length == 0)
            return false;
        position += length;
    }
    return true;
}

char32_t nextCodePoint(std::string_view text, std::size_t& position)
{
    const std::size_t length = sequenceLength(text, position);
    const auto lead = static_cast<unsigned char>(text[position]);
    if (length == 0) {
        ++position;
        return kReplacementCharacter;
    }
    // The lead keeps 7, 5, 4 or 3 payload bits according to the length, and each continuation adds
    // its low six: 0xC3 0xA9 gives 0x03 << 6 | 0x29 = 0xE9.
    char32_t codePoint = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t i = 1; i < length; ++i)
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[position + i]) & 0x3F);
    position += length;
    return codePoint;
}

void appendUtf8(std::string& out, char32_t codePoint)
{
    // Picks the shortest form that holds the value: 0xE9 is at least 0x80 and below 0x800, so it
    // becomes 0xC0 | 0x03 and 0x80 | 0x29, that is 0xC3 0xA9.
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

namespace {

// UTF-16 code units, little- or big-endian, as UTF-8. An unpaired surrogate
// and a last odd byte give U+FFFD.
std::string utf16AsUtf8(std::string_view bytes, bool bigEndian)
{
    const auto unitAt = [&](std::size_t position) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[position]);
        const auto second = static_cast<unsigned char>(bytes[position + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    const auto isHighSurrogate = [](char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isLowSurrogate = [](char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };

    std::string utf8;
    // Only a capacity hint: about one UTF-8 byte per code unit for mostly ASCII text, plus an
    // eighth for wider characters.
    utf8.reserve(bytes.size() / 2 + bytes.size() / 8);
    std::size_t position = 0;
    // Stops before a lone last byte, which leaves position on it so that the check after the loop
    // can mark it.
    for (; position + 1 < bytes.size(); position += 2) {
        const char32_t unit = unitAt(position);
        // position + 3 < size makes sure both bytes of the next unit exist before that unit is
        // read as a low surrogate.
        if (isHighSurrogate(unit) && position + 3 < bytes.size() && isLowSurrogate(unitAt(position + 2))) {
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the extra step of
            // 2 skips the low unit so the loop does not read it again.
            appendUtf8(utf8, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(position + 2) - 0xDC00));
            position += 2;
        } else {
            appendUtf8(utf8, isHighSurrogate(unit) || isLowSurrogate(unit) ? kReplacementCharacter : unit);
        }
    }
    if (position < bytes.size())
        appendUtf8(utf8, kReplacementCharacter);
    return utf8;
}

} // namespace

namespace {

enum class Utf16Order { None, LittleEndian, BigEndian };

// UTF-16 saved without a byte order mark: in the first line (or the first
// kLookedAt bytes), every other byte is NUL and the others are not.
Utf16Order utf16WithoutMark(std::string_view bytes)
{
    constexpr std::size_t kLookedAt = 512;
    // Caps the sample at kLookedAt bytes and rounds it down to even, so every pair read lies
    // inside the text; fewer than two bytes give None.
    const std::size_t end = std::min(bytes.size(), kLookedAt) & ~std::size_t(1);
    if (end == 0)
        return Utf16Order::None;
    bool evenNul = true;
    bool oddNul = true;
    for (std::size_t position = 0; position < end; position += 2) {
        const char even = bytes[position];
        const char odd = bytes[position + 1];
        // Each flag stays true only while every pair so far has its NUL on one side and a non-NUL
        // on the other, so a pair of two NULs or two non-NULs clears both flags.
        evenNul = evenNul && even == '\0' && odd != '\0';
        oddNul = oddNul && odd == '\0' && even != '\0';
        // The newline pair has already been counted when the loop stops, so 41 00 0A 00 ends with
        // oddNul true and is read as little-endian.
        if ((even == '\n' && odd == '\0') || (even == '\0' && odd == '\n'))
            break;
    }
    return oddNul ? Utf16Order::LittleEndian : evenNul ? Utf16Order::BigEndian : Utf16Order::None;
}

} // namespace

std::string exportTextAsUtf8(std::string bytes)
{
    constexpr std::string_view kLittleEndianUtf16Mark = "\xFF\xFE";
    constexpr std::string_view kBigEndianUtf16Mark = "\xFE\xFF";
    const std::string_view start = std::string_view(bytes).substr(0, 3);
    if (start.substr(0, 2) == kLittleEndianUtf16Mark || start.substr(0, 2) == kBigEndianUtf16Mark)
        return utf16AsUtf8(std::string_view(bytes).substr(2), start.substr(0, 2) == kBigEndianUtf16Mark);
    // Mark-less UTF-16 is tested before UTF-8 validity because NULs and ASCII are valid UTF-8, so
    // 41 00 42 00 would otherwise pass through unchanged.
    if (const Utf16Order order = utf16WithoutMark(bytes); order != Utf16Order::None)
        return utf16AsUtf8(bytes, order == Utf16Order::BigEndian);
    // The UTF-8 mark is dropped before validating, so it is neither kept in valid output nor
    // converted byte by byte on the Windows-1252 path.
    if (start == kUtf8ByteOrderMark)
        bytes.erase(0, kUtf8ByteOrderMark.size());
    if (isValidUtf8(bytes))
        return bytes;

    std::string utf8;
    utf8.reserve(bytes.size() + bytes.size() / 8);
    // Bytes 0xA0..0xFF equal their Latin-1 code points and are encoded as they are; only
    // 0x80..0x9F go through the table, indexed from 0.
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80)
            utf8 += byte;
        else if (value < 0xA0)
            appendUtf8(utf8, kWindows1252High[value - 0x80]);
        else
            appendUtf8(utf8, value);
    }
    return utf8;
}

} // namespace tarnivo
