#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace tarnivo {

// Walks the lines of a text; lines end with CR LF, LF or CR.
class LineSplitter {
public:
    explicit LineSplitter(std::string_view text)
        : m_text(text)
        , m_nextLineFeed(find('\n'))
        , m_nextCarriageReturn(find('\r'))
    {
    }

    bool atEnd() const { return m_position == m_text.size(); }
    std::size_t position() const { return m_position; }

    // The next line, without its line end.
    std::string_view nextLine()
    {
        // The next CR and the next LF are each searched once and kept until
        // passed, so a text with only one kind of line end is still read in
        // one sweep.
        if (m_nextLineFeed < m_position)
            m_nextLineFeed = find('\n');
        if (m_nextCarriageReturn < m_position)
            m_nextCarriageReturn = find('\r');
        const std::size_t start = m_position;
        const std::size_t end = std::min(m_nextLineFeed, m_nextCarriageReturn);
        m_position = end;
        if (end < m_text.size()) {
            m_position = end + 1;
            // A CR and the LF right after it end one line. (m_nextLineFeed
            // is the text's size when there is no LF: no test against it.)
            if (m_text[end] == '\r' && m_position < m_text.size() && m_text[m_position] == '\n')
                ++m_position;
        }
        return m_text.substr(start, end - start);
    }

private:
    std::size_t find(char c) const
    {
        const void* found = std::memchr(m_text.data() + m_position, c, m_text.size() - m_position);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - m_text.data()) : m_text.size();
    }

    std::string_view m_text;
    std::size_t m_position = 0;
    std::size_t m_nextLineFeed;
    std::size_t m_nextCarriageReturn;
};

} // namespace tarnivo
