#include "conversion/builders/Escaping.h"

#include "conversion/model/TextEncoding.h"

#include <array>

namespace tarnivo {

namespace {

void appendUnicodeEscape(std::string& out, char32_t unit)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHexDigits[(unit >> shift) & 0xF];
}

// The entity of a markup character, understood alike by HTML and XML.
const char* markupEntity(char32_t c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&#39;";
    default:
        return nullptr;
    }
}

// XML character data also keeps its white space as character references,
// so that no parser normalises it away.
const char* xmlEntity(char32_t c)
{
    switch (c) {
    case '\t':
        return "&#9;";
    case '\n':
        return "&#10;";
    case '\r':
        return "&#13;";
    default:
        return markupEntity(c);
    }
}

bool isXmlCharacter(char32_t c)
{
    return c >= 0x20 ? (c <= 0xD7FF || (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000) : false;
}

// Which bytes a target copies as they are: printable ASCII but for those
// given. A table, since every byte of every text is looked up in one.
using PlainBytes = std::array<bool, 256>;

constexpr PlainBytes plainBytesBut(std::string_view escaped)
{
    PlainBytes plain {};
    for (int c = 0x20; c < 0x7F; ++c)
        plain[static_cast<std::size_t>(c)] = true;
    for (const char c : escaped)
        plain[static_cast<unsigned char>(c)] = false;
    return plain;
}

// The markup characters (markupEntity), and the backslash for the scripts'
// and JSON's strings.
constexpr PlainBytes kScriptPlain = plainBytesBut("&<>\"'\\");
constexpr PlainBytes kXmlPlain = plainBytesBut("&<>\"'");

// The end of the run of bytes from position on that need no escape; such
// runs are copied whole.
std::size_t endOfPlainRun(std::string_view text, std::size_t position, const PlainBytes& plain)
{
    while (position < text.size() && plain[static_cast<unsigned char>(text[position])])
        ++position;
    return position;
}

} // namespace

void appendScriptHtmlText(std::string& out, std::string_view text)
{
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t plainEnd = endOfPlainRun(text, position, kScriptPlain);
        out.append(text, position, plainEnd - position);
        position = plainEnd;
        if (position == text.size())
            break;
        const char c = text[position];
        if (const char* entity = markupEntity(c)) {
            out += entity;
            ++position;
        } else if (c == '\\') {
            out += "\\\\";
            ++position;
        } else {
            const char32_t codePoint = nextCodePoint(text, position);
            if (codePoint < 0x10000) {
                appendUnicodeEscape(out, codePoint);
            } else {
                const char32_t offset = codePoint - 0x10000;
                appendUnicodeEscape(out, 0xD800 + (offset >> 10));
                appendUnicodeEscape(out, 0xDC00 + (offset & 0x3FF));
            }
        }
    }
}

void appendXmlText(std::string& out, std::string_view text)
{
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t plainEnd = endOfPlainRun(text, position, kXmlPlain);
        out.append(text, position, plainEnd - position);
        position = plainEnd;
        if (position == text.size())
            break;
        const char32_t codePoint = nextCodePoint(text, position);
        if (const char* entity = xmlEntity(codePoint))
            out += entity;
        else
            appendUtf8(out, isXmlCharacter(codePoint) ? codePoint : kReplacementCharacter);
    }
}

void appendJsonText(std::string& out, std::string_view text)
{
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t plainEnd = endOfPlainRun(text, position, kScriptPlain);
        out.append(text, position, plainEnd - position);
        position = plainEnd;
        if (position == text.size())
            break;
        const char32_t codePoint = nextCodePoint(text, position);
        if (codePoint == '"')
            out += "\\\"";
        else if (codePoint == '\\')
            out += "\\\\";
        else if (codePoint < 0x20 || markupEntity(codePoint) || codePoint == 0x2028 || codePoint == 0x2029)
            appendUnicodeEscape(out, codePoint);
        else
            appendUtf8(out, codePoint);
    }
}

} // namespace tarnivo
