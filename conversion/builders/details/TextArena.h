#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace tarnivo {

// Keeps copies of texts, in chunks of 64 KB that hold thousands each, for
// as long as it lives: a text costs its bytes, where a string each would
// add 32 and an allocation. For keys of a map that views them. A text
// longer than a chunk gets one of its own, and what the last chunk had left
// is not used.
class TextArena {
public:
    // A copy of text, which stays where it is.
    std::string_view keep(std::string_view text);

private:
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> m_chunks;
    char* m_next = nullptr; // the free end of the last chunk
    std::size_t m_left = 0; // its free bytes
};

} // namespace tarnivo
