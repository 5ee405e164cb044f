#pragma once

#include "conversion/model/Sighting.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace tarnivo {

// The sightings of each access point, by its index, in the order given:
// all in one list, each linked to the next of its access point, so that an
// access point costs two numbers and a sighting its own size and one, where
// a vector each would cost a vector and an allocation of its own. Deques,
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

    std::deque<Sighting> m_sightings;
    std::deque<std::uint32_t> m_next; // beside each of m_sightings: its access point's next one
    std::deque<std::uint32_t> m_first; // by access point
    std::deque<std::uint32_t> m_last; // by access point
};

} // namespace tarnivo
