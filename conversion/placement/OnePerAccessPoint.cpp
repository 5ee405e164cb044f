#include "conversion/placement/OnePerAccessPoint.h"

#include "conversion/model/CoordinateText.h"
#include "conversion/model/LoggedTime.h"
#include "conversion/placement/PackedRecord.h"

#include <algorithm>

namespace tarnivo {

namespace {

// The key of a record's transmitter: its address, within its layer, so
// that a phone's Wi-Fi and Bluetooth of one address stay two. Sightings
// given beside records are of Wi-Fi access points, keyed by address alone.
std::string transmitterKey(const ApRecord& record)
{
    const std::string key = macKey(record.details.mac);
    return record.layer == Layer::Wifi ? key : std::string(layerName(record.layer)) + ' ' + key;
}

bool isBetter(const std::optional<int>& candidate, const std::optional<int>& kept)
{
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

void OnePerAccessPoint::add(const ApRecord& record)
{
    m_recordSightingOf.reset();
    m_sightingMac.clear();
    m_sightingIndex.reset();
    if (record.details.mac.empty()) {
        m_records.push_back(PackedRecord::pack(record));
        m_strengths.push_back(strengthOf(record));
        m_sightings.emplace_back();
        return;
    }
    const auto [found, isNew] = m_indexByMac.try_emplace(transmitterKey(record), m_records.size());
    if (isNew) {
        m_records.push_back(PackedRecord::pack(record));
        m_strengths.push_back(strengthOf(record));
        m_sightings.emplace_back();
    } else if (const std::optional<int> strength = strengthOf(record); isBetter(strength, m_strengths[found->second])) {
        m_records[found->second] = PackedRecord::pack(record);
        m_strengths[found->second] = strength;
    }
    if (const std::optional<Sighting> sighting = sightingOf(record)) {
        m_sightings[found->second].push_back(*sighting);
        m_recordSightingOf = found->second;
    }
}

void OnePerAccessPoint::addSighting(const std::string& mac, const Sighting& sighting)
{
    // Logs give an access point's sightings one after another: its address
    // is keyed and looked up once for all of them.
    if (mac != m_sightingMac) {
        const auto found = m_indexByMac.find(macKey(mac));
        m_sightingMac = mac;
        m_sightingIndex = found == m_indexByMac.end() ? std::nullopt : std::optional<std::size_t>(found->second);
    }
    if (!m_sightingIndex)
        return;
    std::vector<Sighting>& sightings = m_sightings[*m_sightingIndex];
    if (m_recordSightingOf == m_sightingIndex)
        sightings.back() = sighting;
    else
        sightings.push_back(sighting);
    m_recordSightingOf.reset();
}

void OnePerAccessPoint::place(const std::function<void(ApRecord&)>& take)
{
    m_indexByMac = {};
    m_sightingMac.clear();
    m_sightingIndex.reset();
    m_strengths = {};
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        ApRecord record = PackedRecord::unpack(m_records[i]);
        m_records[i].clear();
        m_records[i].shrink_to_fit();
        if (!m_sightings[i].empty())
            placeAccessPoint(record, m_sightings[i]);
        m_sightings[i] = {};
        take(record);
    }
}

void OnePerAccessPoint::placeAccessPoint(ApRecord& record, const std::vector<Sighting>& sightings) const
{
    ApDetails& details = record.details;
    const std::optional<Sighting> own = sightingOf(record);
    GeoPoint placed = own.value_or(sightings.front()).place;
    if (m_rule == PlacementRule::Power && sightings.size() > 1)
        placed = weightedCentroid(sightings, milliwattsOf);
    else if (m_rule == PlacementRule::Strongest)
        placed = sightings[strongestSighting(sightings)].place;
    // A place that is the kept record's own stays as its log wrote it.
    if (!own || own->place.latitude != placed.latitude || own->place.longitude != placed.longitude) {
        record.Latitude = placedCoordinateText(placed.latitude);
        record.Longitude = placedCoordinateText(placed.longitude);
    }
    double spread = 0;
    const Sighting* first = nullptr;
    const Sighting* last = nullptr;
    for (const Sighting& sighting : sightings) {
        spread = std::max(spread, distanceMetres(placed, sighting.place));
        if (sighting.time) {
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
}

} // namespace tarnivo
