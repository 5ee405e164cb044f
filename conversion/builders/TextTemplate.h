#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// A fixed text with named placeholders, filled in one pass: a value that
// happens to contain a placeholder word is copied as it is, never replaced.
class TextTemplate {
public:
    // Placeholders are searched at every position in the order given, so list
    // one that begins with another (like "-ww.www" and "ww.www") first.
    TextTemplate(std::string_view text, std::initializer_list<std::string_view> placeholders);

    // Appends the text with the i-th placeholder replaced by values[i].
    void appendFilled(std::string& out, std::initializer_list<std::string_view> values) const;
    std::string filled(std::initializer_list<std::string_view> values) const;

private:
    struct Piece {
        std::string_view literal; // text before the placeholder
        int placeholder; // index into the values, or -1 after the last literal
    };

    std::vector<Piece> m_pieces;
    std::size_t m_literalSize = 0;
};

} // namespace tarnivo
