/*
 * Keeps each access point's sightings as a singly linked list threaded through shared deques. add
 * appends a sighting and links it after that access point's last one, replaceLast overwrites that
 * last one in place, collect follows the links from first to kNone, and clear drops everything.
 * reach grows the first and last deques, filling new places with kNone.
 */
#include "conversion/placement/SightingLists.h"

namespace tarnivo {

void SightingLists::reach(std::size_t accessPoint)
{
    while (m_first.size() <= accessPoint) {
        m_first.push_back(kNone);
        m_last.push_back(kNone);
    }
}

void SightingLists::add(std::size_t accessPoint, const Sighting& sighting)
{
    reach(accessPoint);
    const auto added = static_cast<std::uint32_t>(m_sightings.size());
    m_sightings.push_back(sighting);
    m_next.push_back(kNone);
    // When an access point has no last sighting yet, the new one becomes its first; otherwise the
    // new one is linked from the old last.
    if (m_last[accessPoint] == kNone)
        m_first[accessPoint] = added;
    else
        m_next[m_last[accessPoint]] = added;
    m_last[accessPoint] = added;
}

void SightingLists::replaceLast(std::size_t accessPoint, const Sighting& sighting)
{
    // Needs a sighting already added for this access point.
    m_sightings[m_last[accessPoint]] = sighting;
}

void SightingLists::collect(std::size_t accessPoint, std::vector<Sighting>& sightings) const
{
    sightings.clear();
    // An access point never reached has no sightings.
    if (accessPoint >= m_first.size())
        return;
    for (std::uint32_t each = m_first[accessPoint]; each != kNone; each = m_next[each])
        sightings.push_back(m_sightings[each]);
}

void SightingLists::clear()
{
    m_sightings = {};
    m_next = {};
    m_first = {};
    m_last = {};
}

} // namespace tarnivo
