#include "conversion/readers/TextShape.h"

#include "conversion/model/TextEncoding.h"

#include <algorithm>

namespace tarnivo {

namespace {

// Control characters other than tabs and line ends: what binary data is
// full of and text, even an SSID someone chose to be hostile, holds few of.
bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
}

// Judged on the first line, or on the first bytes when that line is short
// (binary data may begin with a line end).
bool looksBinary(std::string_view text)
{
    constexpr std::size_t kShortest = 64;
    const std::string_view looked = text.substr(0, std::max(firstLineOf(text).size(), kShortest));
    const auto controls = static_cast<std::size_t>(std::count_if(looked.begin(), looked.end(), isControl));
    // Counted in characters: code page bytes become two or three of UTF-8.
    const auto characters = static_cast<std::size_t>(std::count_if(
        looked.begin(), looked.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    return controls * 10 > characters;
}

bool looksLikeCsv(std::string_view line)
{
    return line.find(',') != std::string_view::npos && line.find('\t') == std::string_view::npos &&
        line.substr(0, 1) != "#";
}

} // namespace

std::string_view firstLineOf(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

TextShape textShapeOf(std::string_view text)
{
    text = withoutByteOrderMark(text);
    if (text.empty())
        return TextShape::Empty;
    if (looksBinary(text))
        return TextShape::Binary;
    const std::string_view line = firstLineOf(text);
    const std::size_t firstMark = text.find_first_not_of(" \t\r\n");
    if (firstMark != std::string_view::npos && text[firstMark] == '<')
        return TextShape::Xml;
    return looksLikeCsv(line) ? TextShape::Csv : TextShape::Text;
}

} // namespace tarnivo
