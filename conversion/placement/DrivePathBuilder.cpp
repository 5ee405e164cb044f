#include "conversion/placement/DrivePathBuilder.h"

#include "conversion/placement/PathSimplification.h"

#include <algorithm>

namespace tarnivo {

void DrivePathBuilder::add(const ApRecord& record)
{
    if (const std::optional<Sighting> sighting = sightingOf(record))
        add(*sighting);
}

void DrivePathBuilder::add(const Sighting& sighting)
{
    // A logger's local time is a netxml network's first-time, while its
    // place is where it was heard strongest: no point of the route, and of a
    // zone that cannot be set against the others.
    if (sighting.time && sighting.timeZone == TimeZone::Utc) {
        m_points.push_back({*sighting.time, sighting.place});
        m_hasTimes = true;
    }
}

DrivePath DrivePathBuilder::build(const ExcludeList& excluded)
{
    std::stable_sort(
        m_points.begin(), m_points.end(), [](const TimedPoint& a, const TimedPoint& b) { return a.time < b.time; });
    DrivePath path;
    std::vector<PathPoint> line;
    const auto endLine = [&] {
        if (line.size() > 1) {
            path.push_back(simplifiedLine(line));
            m_vertexCounts.beforeSimplifying += line.size();
            m_vertexCounts.afterSimplifying += path.back().size();
        }
        line.clear();
    };
    bool hasPrevious = false;
    TimedPoint previous {};
    for (const TimedPoint& point : m_points) {
        // Many access points are logged at one fix, and a scanner standing
        // still logs the same place on: one point draws them all.
        if (hasPrevious && previous.place.latitude == point.place.latitude &&
            previous.place.longitude == point.place.longitude) {
            previous.time = point.time;
            continue;
        }
        const bool joined = hasPrevious && point.time - previous.time <= kLongestGapSeconds &&
            distanceMetres(previous.place, point.place) <= kLongestStepMetres &&
            !excluded.excludesStep(previous.place, point.place);
        if (!joined)
            endLine();
        if (excluded.excludesPlace(point.place)) {
            hasPrevious = false;
            continue;
        }
        hasPrevious = true;
        previous = point;
        line.push_back({point.place.latitude, point.place.longitude});
    }
    endLine();
    m_points = {};
    return path;
}

} // namespace tarnivo
