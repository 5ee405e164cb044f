/*
 * Copies texts into 64 KB chunks and returns views of the copies; a chunk is never moved or freed
 * while the arena lives, so the views stay valid for that long.
 */
#include "conversion/builders/details/TextArena.h"

#include <algorithm>

namespace tarnivo {

std::string_view TextArena::keep(std::string_view text)
{
    if (text.size() > m_left) {
        const std::size_t size = std::max(kChunkBytes, text.size());
        m_chunks.push_back(std::make_unique<char[]>(size));
        m_next = m_chunks.back().get();
        m_left = size;
    }
    char* const kept = m_next;
    text.copy(kept, text.size());
    m_next += text.size();
    m_left -= text.size();
    return std::string_view(kept, text.size());
}

} // namespace tarnivo
