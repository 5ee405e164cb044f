#pragma once

#include <string>
#include <string_view>

namespace tarnivo {

// The scanner writes its exports in the system's 8-bit code page, newer
// tools in UTF-8. Tarnivo works on UTF-8 throughout.

// The export's bytes as UTF-8: a leading UTF-8 byte order mark is dropped,
// valid UTF-8 stays as it is, text that begins with a UTF-16 byte order mark
// (as Windows editors save "Unicode" text), or whose first line has a NUL
// in every other byte (the same saved without the mark), is decoded from
// UTF-16, anything else is read as Windows-1252.
std::string exportTextAsUtf8(std::string bytes);

bool isValidUtf8(std::string_view text);

// Decodes the code point that starts at text[position] and moves position
// past it. A byte that does not start a valid sequence gives U+FFFD and
// advances by one, so that any bytes at all can be walked.
char32_t nextCodePoint(std::string_view text, std::size_t& position);

void appendUtf8(std::string& out, char32_t codePoint);

constexpr char32_t kReplacementCharacter = 0xFFFD;

// What editors put before UTF-8 text, and logs may begin with.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// text less a leading UTF-8 byte order mark.
inline std::string_view withoutByteOrderMark(std::string_view text)
{
    return text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark ? text.substr(kUtf8ByteOrderMark.size())
                                                                           : text;
}

} // namespace tarnivo
