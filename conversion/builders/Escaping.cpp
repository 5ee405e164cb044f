#include "conversion/builders/Escaping.h"

#include "conversion/model/TextEncoding.h"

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

// The end of the run of printable ASCII characters from position on that
// need no escape; such runs are copied whole.
template <typename NeedsNoEscape>
std::size_t endOfPlainRun(std::string_view text, std::size_t position, NeedsNoEscape needsNoEscape)
{
    while (position < text.size() && text[position] >= 0x20 && text[position] < 0x7F && needsNoEscape(text[position]))
        ++position;
    return position;
}

} // namespace

void appendScriptHtmlText(std::string& out, std::string_view text)
{
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t plainEnd =
            endOfPlainRun(text, position, [](char c) { return !markupEntity(c) && c != '\\'; });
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
        const std::size_t plainEnd = endOfPlainRun(text, position, [](char c) { return !xmlEntity(c); });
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
        const std::size_t plainEnd =
            endOfPlainRun(text, position, [](char c) { return !markupEntity(c) && c != '\\'; });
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
