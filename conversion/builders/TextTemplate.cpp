/*
 * Splits the template text once into pieces, each a literal run followed by a placeholder index,
 * then fills it by summing the sizes, growing the output once and copying literals and values in
 * order. Each piece's literal is a view into the text given to the constructor, so that text must
 * outlive the template. Values are copied as they are and never searched for placeholders.
 */
#include "conversion/builders/TextTemplate.h"

#include <cassert>
#include <cstring>

namespace tarnivo {

TextTemplate::TextTemplate(std::string_view text, std::initializer_list<std::string_view> placeholders)
{
    std::size_t literalStart = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        int found = -1;
        int index = 0;
        for (std::string_view placeholder : placeholders) {
            if (text.compare(position, placeholder.size(), placeholder) == 0) {
                found = index;
                break;
            }
            ++index;
        }
        if (found < 0) {
            ++position;
            continue;
        }
        // For example, "a-ww.wwwb" with placeholders {"-ww.www"} gives the piece {"a", 0}, and the
        // scan resumes at "b" past the placeholder.
        m_pieces.push_back({text.substr(literalStart, position - literalStart), found});
        m_literalSize += position - literalStart;
        position += (placeholders.begin() + found)->size();
        literalStart = position;
    }
    // The closing piece is always added, empty when the text ends with a placeholder; its -1 makes
    // appendFilled copy it without a value.
    m_pieces.push_back({text.substr(literalStart), -1});
    m_literalSize += text.size() - literalStart;
}

void TextTemplate::appendFilled(std::string& out, std::initializer_list<std::string_view> values) const
{
    // One resize and plain copies: templates are filled once per access
    // point, so this is the conversion's innermost loop.
    std::size_t size = m_literalSize;
    for (const Piece& piece : m_pieces) {
        if (piece.placeholder >= 0) {
            // Values must cover every placeholder index the text uses; fewer values is caught only
            // by this assert in debug builds.
            assert(static_cast<std::size_t>(piece.placeholder) < values.size());
            size += (values.begin() + piece.placeholder)->size();
        }
    }
    const std::size_t start = out.size();
    out.resize(start + size);
    char* cursor = &out[start];
    for (const Piece& piece : m_pieces) {
        std::memcpy(cursor, piece.literal.data(), piece.literal.size());
        cursor += piece.literal.size();
        if (piece.placeholder >= 0) {
            const std::string_view value = *(values.begin() + piece.placeholder);
            std::memcpy(cursor, value.data(), value.size());
            cursor += value.size();
        }
    }
}

std::string TextTemplate::filled(std::initializer_list<std::string_view> values) const
{
    std::string out;
    appendFilled(out, values);
    return out;
}

} // namespace tarnivo
