/*
 * Stores records packed into large chunks under consecutive indices. store packs a record into the
 * last chunk, or into a new one when it has no room, and release counts a record out of its chunk
 * and frees the chunk's bytes once none is left. add, replace and take put these together over
 * m_places, which gives each index its chunk, offset and size.
 */
#include "conversion/placement/PackedRecords.h"

#include "conversion/placement/PackedRecord.h"

#include <algorithm>
#include <cstring>

namespace tarnivo {

void PackedRecords::add(const ApRecord& record) { m_places.push_back(store(record)); }

void PackedRecords::replace(std::size_t index, const ApRecord& record)
{
    const Place stored = store(record);
    release(m_places[index]);
    m_places[index] = stored;
}

ApRecord PackedRecords::take(std::size_t index)
{
    const Place& place = m_places[index];
    // The view points into chunk memory, but unpack copies the text out, so releasing the chunk
    // straight after does no harm.
    ApRecord record =
        PackedRecord::unpack(std::string_view(m_chunks[place.chunk].bytes.get() + place.offset, place.size));
    release(place);
    return record;
}

PackedRecords::Place PackedRecords::store(const ApRecord& record)
{
    m_packing.clear();
    PackedRecord::pack(record, m_packing);
    // When a chunk has 100 bytes left and a 150-byte record comes in, a new chunk is begun and
    // those 100 bytes stay unused.
    if (m_chunks.empty() || m_chunks.back().capacity - m_chunks.back().used < m_packing.size()) {
        // An emptied last chunk is kept by release while it is still being filled. It stops being
        // last here, so its bytes go now.
        if (!m_chunks.empty() && m_chunks.back().records == 0)
            m_chunks.back().bytes.reset();
        Chunk& added = m_chunks.emplace_back();
        // A record larger than a chunk gets a chunk of exactly its own size.
        added.capacity = std::max(kChunkBytes, m_packing.size());
        added.bytes = std::make_unique<char[]>(added.capacity);
    }
    Chunk& chunk = m_chunks.back();
    std::memcpy(chunk.bytes.get() + chunk.used, m_packing.data(), m_packing.size());
    const Place place {static_cast<std::uint32_t>(m_chunks.size() - 1), static_cast<std::uint32_t>(chunk.used),
        static_cast<std::uint32_t>(m_packing.size())};
    chunk.used += m_packing.size();
    ++chunk.records;
    return place;
}

// The chunk still being filled stays, whatever it holds, until the next is
// begun.
void PackedRecords::release(const Place& place)
{
    Chunk& chunk = m_chunks[place.chunk];
    // An emptied chunk that is still last keeps its bytes, because store appends to it next.
    if (--chunk.records == 0 && place.chunk + 1 != m_chunks.size())
        chunk.bytes.reset();
}

} // namespace tarnivo
