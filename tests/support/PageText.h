#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// How many times part stands in text, counted without overlaps.
inline std::size_t occurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The lines of a CR LF text, without their line ends.
inline std::vector<std::string> splitCrLfLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The lines of the map page after its 158-line head.
inline std::vector<std::string> linesAfterPageHead(std::string_view page)
{
    std::vector<std::string> lines = splitCrLfLines(page);
    lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(158, lines.size()));
    return lines;
}

} // namespace tarnivo
