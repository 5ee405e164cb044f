#pragma once

#include "conversion/model/Sighting.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace tarnivo {

// The sightings of each access point, by its index, in the order given:
// all in one list, each linked to the next of its access point, so that an
// access point costs two numbers and a sighting 33 bytes, where a vector
// each would cost a vector, an allocation and 48 bytes a sighting. Deques,
// since a vector of a million grows by copying itself whole.
class SightingLists {
public:
    // Makes room for the access points up to `accessPoint`, without sightings.
    void reach(std::size_t accessPoint);
    void add(std::size_t accessPoint, const Sighting& sighting);
    // Puts `sighting` in the place of the access point's last one.
    void replaceLast(std::size_t accessPoint, const Sighting& sighting);
    // The access point's sightings, into `sightings`, which is cleared first.
    void collect(std::size_t accessPoint, std::vector<Sighting>& sightings) const;
    // Lets every sighting go, with its memory.
    void clear();

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // A sighting as held, its optional parts' flags apart (m_flags), so
    // that it fills 32 bytes.
    struct Held {
        GeoPoint place;
        std::int64_t time;
        std::int32_t signalDbm;
        std::uint32_t next; // the index of its access point's next one, or kNone
    };
    enum Flag : std::uint8_t { kHasTime = 1, kHasSignal = 2, kLoggerLocal = 4 };

    void hold(std::uint32_t index, const Sighting& sighting);

    std::deque<Held> m_sightings;
    std::deque<std::uint8_t> m_flags; // beside each of m_sightings
    std::deque<std::uint32_t> m_first; // by access point
    std::deque<std::uint32_t> m_last; // by access point
};

} // namespace tarnivo
