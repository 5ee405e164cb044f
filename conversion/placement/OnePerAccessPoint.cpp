/*
 * Reduces records to one per transmitter, keyed by MAC and layer. For each transmitter it keeps
 * the record with the highest strength under the placement rule, while every record's own place
 * and any extra sightings collect under that transmitter's index. place() is the final step: it
 * drops the lookup state and takes each kept record out. Where sightings exist, it moves the
 * record by the rule and sets its sighting count, spread and first and last seen before handing it
 * to the caller. All add and addSighting calls must come before place, which clears everything.
 */
#include "conversion/placement/OnePerAccessPoint.h"

#include "conversion/model/CoordinateText.h"
#include "conversion/model/LoggedTime.h"

#include <algorithm>

namespace tarnivo {

namespace {

bool isBetter(const std::optional<int>& candidate, const std::optional<int>& kept)
{
    // A missing strength never wins, any strength beats a missing one, and a tie keeps the earlier
    // record: -60 replaces a kept -70, while -70 does not replace -70.
    return candidate && (!kept || *candidate > *kept);
}

} // namespace

OnePerAccessPoint::OnePerAccessPoint(PlacementRule rule)
    : m_rule(rule)
{
}

std::optional<int> OnePerAccessPoint::strengthOf(const ApRecord& record) const
{
    return m_rule == PlacementRule::Snr ? record.details.snrDb : record.details.signalDbm;
}

void OnePerAccessPoint::add(const ApRecord& record) { add(record, sightingOf(record)); }

void OnePerAccessPoint::add(const ApRecord& record, const std::optional<Sighting>& sighting)
{
    // Clears the cached lookup because this record may give a key to a MAC that an earlier
    // addSighting found missing.
    m_recordSightingOf.reset();
    m_sightingMac.clear();
    m_sightingIndex.reset();
    // A record without a MAC takes the next fresh index every time, so such records are never
    // merged.
    const auto [index, isNew] = record.details.mac.empty()
        ? std::pair(m_records.size(), true)
        : m_indexByTransmitter.findOrAdd(record.details.mac, record.layer, m_records.size());
    if (isNew) {
        m_records.add(record);
        m_strengths.push_back(strengthOf(record));
    } else if (const std::optional<int> strength = strengthOf(record); isBetter(strength, m_strengths[index])) {
        m_records.replace(index, record);
        m_strengths[index] = strength;
    }
    // A record without a MAC is no access point's sighting: it stays where
    // its log put it.
    if (record.details.mac.empty())
        return;
    if (sighting) {
        m_sightings.add(index, *sighting);
        // Marks this record's own sighting as the last one stored for index, so the next
        // addSighting for the same transmitter replaces it instead of adding a second.
        m_recordSightingOf = index;
    }
}

void OnePerAccessPoint::addSighting(const std::string& mac, const Sighting& sighting)
{
    // Logs give an access point's sightings one after another: its address
    // is keyed and looked up once for all of them.
    if (mac != m_sightingMac) {
        m_sightingMac = mac;
        // Looked up on the Wifi layer only; a MAC with no Wifi record is cached as missing, and
        // its sightings are dropped.
        m_sightingIndex = m_indexByTransmitter.find(mac, Layer::Wifi);
    }
    if (!m_sightingIndex)
        return;
    if (m_recordSightingOf == m_sightingIndex)
        m_sightings.replaceLast(*m_sightingIndex, sighting);
    else
        m_sightings.add(*m_sightingIndex, sighting);
    m_recordSightingOf.reset();
}

void OnePerAccessPoint::place(const PlacedTaker& take)
{
    // Lookup state is no longer needed once adding ends, so it is freed before the records are
    // taken.
    m_indexByTransmitter.clear();
    m_sightingMac.clear();
    m_sightingIndex.reset();
    m_strengths = {};
    std::vector<Sighting> sightings;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        ApRecord record = m_records.take(i);
        std::optional<Sighting> at = sightingOf(record);
        m_sightings.collect(i, sightings);
        // The sighting is read again from the record only when placeAccessPoint changed its
        // coordinates.
        if (!sightings.empty() && placeAccessPoint(record, at, sightings))
            at = sightingOf(record);
        take(record, at);
    }
    m_sightings.clear();
}

bool OnePerAccessPoint::placeAccessPoint(
    ApRecord& record, const std::optional<Sighting>& own, const std::vector<Sighting>& sightings) const
{
    ApDetails& details = record.details;
    GeoPoint placed = own.value_or(sightings.front()).place;
    // Power averages only with two or more sightings. Otherwise, and under the Snr rule, the
    // record keeps its own place, or takes the first sighting's place if it has none.
    if (m_rule == PlacementRule::Power && sightings.size() > 1)
        placed = weightedCentroid(sightings, milliwattsOf);
    else if (m_rule == PlacementRule::Strongest)
        placed = sightings[strongestSighting(sightings)].place;
    // A place that is the kept record's own stays as its log wrote it.
    const bool moved = !own || own->place.latitude != placed.latitude || own->place.longitude != placed.longitude;
    if (moved) {
        record.Latitude = placedCoordinateText(placed.latitude);
        record.Longitude = placedCoordinateText(placed.longitude);
    }
    double spread = 0;
    const Sighting* first = nullptr;
    const Sighting* last = nullptr;
    for (const Sighting& sighting : sightings) {
        spread = std::max(spread, distanceMetres(placed, sighting.place));
        if (sighting.time) {
            // Strict comparisons keep the first sighting listed among sightings with equal times.
            if (!first || *sighting.time < *first->time)
                first = &sighting;
            if (!last || *sighting.time > *last->time)
                last = &sighting;
        }
    }
    details.sightings = static_cast<int>(sightings.size());
    details.spreadMetres = spread;
    if (first) {
        details.firstSeen = loggedTimeText(*first->time, first->timeZone);
        details.lastSeen = loggedTimeText(*last->time, last->timeZone);
    }
    return moved;
}

} // namespace tarnivo
