/*
 * Carries records from the readers to the outputs. take either shows a record at once or gathers
 * it in OnePerAccessPoint until finish places the merged records and shows them. With details,
 * every record and sighting also feeds the drive path, which finish hands on after the records.
 * show is the one place where the exclude list drops records and counts them.
 */
#include "app/RecordFlow.h"

#include "conversion/model/MacAddress.h"
#include "conversion/model/Sighting.h"
#include "conversion/placement/VendorLookup.h"

namespace tarnivo {

RecordFlow::RecordFlow(
    RecordOutputs& outputs, const ExcludeList& excluded, bool details, std::optional<PlacementRule> onePerAccessPoint)
    : m_outputs(outputs)
    , m_excluded(excluded)
    , m_details(details)
{
    if (onePerAccessPoint)
        m_onePerAccessPoint.emplace(*onePerAccessPoint);
}

void RecordFlow::take(ApRecord& record)
{
    // The path is where the scanner went, whichever networks it heard there;
    // excluded areas are cut out of it when it is drawn.
    if (m_details) {
        // A record's point is added only when the next record arrives. takeSighting clears it in
        // between, so the sightings stand in for it on the path.
        if (m_recordPathPoint)
            m_path.add(*m_recordPathPoint);
        m_recordPathPoint = sightingOf(record);
    }
    if (!m_onePerAccessPoint) {
        show(record);
        return;
    }
    // Once any record of a MAC names an excluded network, the MAC is noted, so that show drops its
    // merged record even if that record's details would pass.
    if (!record.details.mac.empty() && m_excluded.excludesNetwork(record.details))
        m_excludedMacs.insert(macKey(record.details.mac));
    m_onePerAccessPoint->add(record);
}

void RecordFlow::takeSighting(const std::string& mac, const Sighting& sighting)
{
    if (m_details) {
        m_recordPathPoint.reset();
        m_path.add(sighting);
    }
    if (m_onePerAccessPoint)
        m_onePerAccessPoint->addSighting(mac, sighting);
}

// Hands the record to the outputs unless the exclude list names its network
// or its place.
void RecordFlow::show(ApRecord& record)
{
    const std::optional<Sighting> sighting = sightingOf(record);
    const bool excludedMac =
        !m_excludedMacs.empty() && !record.details.mac.empty() && m_excludedMacs.count(macKey(record.details.mac)) != 0;
    if (excludedMac || m_excluded.excludesNetwork(record.details) ||
        (sighting && m_excluded.excludesPlace(sighting->place))) {
        ++m_excludedCount;
        return;
    }
    if (m_details)
        identifyVendor(record.details);
    m_outputs.add(record);
}

void RecordFlow::finish()
{
    if (m_onePerAccessPoint) {
        // place must come before records(), which gives the merged records that are shown.
        m_onePerAccessPoint->place();
        for (const ApRecord& placed : m_onePerAccessPoint->records()) {
            ApRecord record = placed;
            show(record);
        }
    }
    if (m_details) {
        if (m_recordPathPoint)
            m_path.add(*m_recordPathPoint);
        m_outputs.addPath(m_path.build(m_excluded));
    }
}

std::optional<std::size_t> RecordFlow::accessPointCount() const
{
    if (!m_onePerAccessPoint)
        return std::nullopt;
    return m_onePerAccessPoint->records().size();
}

} // namespace tarnivo
