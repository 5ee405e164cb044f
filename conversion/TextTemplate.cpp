/*
 * Splits a template text once into literal pieces and placeholder indexes, so filling it later
 * only appends strings in order.
 */
#include "TextTemplate.h"

#include <cassert>

TextTemplate::TextTemplate(std::string_view text, std::initializer_list<std::string_view> placeholders)
    : m_text(text)
{
    std::size_t literalStart = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        int found = -1;
        int index = 0;
        for (std::string_view placeholder : placeholders) {
            // Placeholders are tried in list order at each position, so one that is a prefix of a
            // later one wins over it.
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
        // With {"-ww.www"} and "x=-ww.www;" the pieces are ("x=", 0) then (";", -1).
        m_pieces.push_back({text.substr(literalStart, position - literalStart), found});
        position += (placeholders.begin() + found)->size();
        literalStart = position;
    }
    m_pieces.push_back({text.substr(literalStart), -1});
}

void TextTemplate::appendFilled(std::string& out, std::initializer_list<std::string_view> values) const
{
    for (const Piece& piece : m_pieces) {
        out += piece.literal;
        if (piece.placeholder >= 0) {
            assert(static_cast<std::size_t>(piece.placeholder) < values.size());
            // Values match placeholders by position in the constructor's list, and one value fills
            // every place its placeholder appears.
            out += *(values.begin() + piece.placeholder);
        }
    }
}

std::string TextTemplate::filled(std::initializer_list<std::string_view> values) const
{
    std::string out;
    appendFilled(out, values);
    return out;
}
