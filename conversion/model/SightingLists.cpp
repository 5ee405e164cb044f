/*
 * Keeps each access point's sightings as a chain linked through one shared deque. m_first and
 * m_last hold each chain's head and tail, Held::next links each sighting to the next, and m_flags
 * records which optional parts each sighting had. add appends at the tail and collect walks from
 * the head, rebuilding the optionals. replaceLast needs an earlier add for that access point.
 */
#include "conversion/model/SightingLists.h"

namespace tarnivo {

void SightingLists::reach(std::size_t accessPoint)
{
    while (m_first.size() <= accessPoint) {
        m_first.push_back(kNone);
        m_last.push_back(kNone);
    }
}

void SightingLists::hold(std::uint32_t index, const Sighting& sighting)
{
    Held& held = m_sightings[index];
    held.place = sighting.place;
    // A missing part is stored as 0; its flag is what tells it from a real 0.
    held.time = sighting.time.value_or(0);
    held.signalDbm = sighting.signalDbm.value_or(0);
    m_flags[index] = static_cast<std::uint8_t>((sighting.time ? kHasTime : 0) | (sighting.signalDbm ? kHasSignal : 0) |
        (sighting.timeZone == TimeZone::LoggerLocal ? kLoggerLocal : 0));
}

void SightingLists::add(std::size_t accessPoint, const Sighting& sighting)
{
    reach(accessPoint);
    // Indices are 32-bit, and UINT32_MAX is kept back as the end of a chain.
    const auto added = static_cast<std::uint32_t>(m_sightings.size());
    // next starts as kNone, so the new sighting ends its chain.
    m_sightings.push_back({{}, 0, 0, kNone});
    m_flags.push_back(0);
    hold(added, sighting);
    // An empty chain takes the new sighting as its head; otherwise the old tail links to it.
    if (m_last[accessPoint] == kNone)
        m_first[accessPoint] = added;
    else
        m_sightings[m_last[accessPoint]].next = added;
    m_last[accessPoint] = added;
}

void SightingLists::replaceLast(std::size_t accessPoint, const Sighting& sighting)
{
    hold(m_last[accessPoint], sighting);
}

void SightingLists::collect(std::size_t accessPoint, std::vector<Sighting>& sightings) const
{
    sightings.clear();
    // An access point never reached has no sightings.
    if (accessPoint >= m_first.size())
        return;
    for (std::uint32_t each = m_first[accessPoint]; each != kNone; each = m_sightings[each].next) {
        const Held& held = m_sightings[each];
        const std::uint8_t flags = m_flags[each];
        Sighting& sighting = sightings.emplace_back();
        sighting.place = held.place;
        if (flags & kHasTime)
            sighting.time = held.time;
        if (flags & kHasSignal)
            sighting.signalDbm = held.signalDbm;
        sighting.timeZone = flags & kLoggerLocal ? TimeZone::LoggerLocal : TimeZone::Utc;
    }
}

void SightingLists::clear()
{
    // Assigning empty deques lets their storage go, which clear() is not bound to do.
    m_sightings = {};
    m_flags = {};
    m_first = {};
    m_last = {};
}

} // namespace tarnivo
