#pragma once

#include "app/RecordOutputs.h"
#include "conversion/model/ApRecord.h"
#include "conversion/placement/DrivePathBuilder.h"
#include "conversion/placement/ExcludeList.h"
#include "conversion/placement/OnePerAccessPoint.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>

namespace tarnivo {

// What happens to the records of a run between the readers and the outputs:
// with one marker per access point they are merged and placed; whatever the
// exclude list names is left out; the detailed outputs get each maker and,
// at the end, the drive path.
class RecordFlow {
public:
    RecordFlow(RecordOutputs& outputs, const ExcludeList& excluded, bool details,
        std::optional<PlacementRule> onePerAccessPoint);

    // A record as its reader gives it, numbered already.
    void take(ApRecord& record);
    // A sighting that a log gives beside its records (a .ns1's samples with
    // a fix, right after their access point's record): it places the access
    // point and draws the path in place of that record.
    void takeSighting(const std::string& mac, const Sighting& sighting);
    // Hands the placed access points and the path on; call once, after the
    // last record and before the outputs finish.
    void finish();

    // How many access points the exclude list left out.
    std::size_t excludedCount() const { return m_excludedCount; }
    // With one marker per access point, how many access points the records
    // made, those excluded included; after finish().
    std::optional<std::size_t> accessPointCount() const;
    // Whether the detailed outputs lack a path because no record had a UTC time.
    bool lacksPathTimes() const { return m_details && !m_path.hasTimes(); }

private:
    void show(ApRecord& record);

    RecordOutputs& m_outputs;
    const ExcludeList& m_excluded;
    bool m_details;
    std::optional<OnePerAccessPoint> m_onePerAccessPoint;
    // With one marker per access point: the MACs of which any record names
    // an excluded network, so that no other record of them shows it.
    std::unordered_set<std::string> m_excludedMacs;
    DrivePathBuilder m_path;
    // The last record's point of the path, held back until it is clear
    // whether sightings beside it stand for it.
    std::optional<Sighting> m_recordPathPoint;
    std::size_t m_excludedCount = 0;
};

} // namespace tarnivo
