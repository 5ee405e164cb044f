#pragma once

#include "conversion/model/ApRecord.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace tarnivo {

// Records held packed (PackedRecord.h), by their index, in chunks of a
// megabyte that hold thousands each: a record costs its bytes and twelve
// more, where a string each would add its own 32 and an allocation. A
// chunk is let go once every record in it is taken or replaced, so records
// taken in the order they came give their memory back as they go.
class PackedRecords {
public:
    // Adds the record at index size().
    void add(const ApRecord& record);
    void replace(std::size_t index, const ApRecord& record);
    // The record at index, which is let go: each index is taken once.
    ApRecord take(std::size_t index);
    std::size_t size() const { return m_places.size(); }

private:
    static constexpr std::size_t kChunkBytes = std::size_t {1} << 20;

    struct Place {
        std::uint32_t chunk;
        std::uint32_t offset;
        std::uint32_t size;
    };
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::size_t records = 0; // held in it, not yet taken or replaced
    };

    // Packs the record into a chunk, a new one when the last has no room.
    Place store(const ApRecord& record);
    void release(const Place& place);

    std::deque<Chunk> m_chunks;
    std::deque<Place> m_places;
    std::string m_packing; // reused for each record
};

} // namespace tarnivo
