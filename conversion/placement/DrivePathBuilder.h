#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/model/DrivePath.h"
#include "conversion/model/GeoPoint.h"
#include "conversion/model/Sighting.h"
#include "conversion/placement/ExcludeList.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnivo {

// Draws the route driven from where the scanner was when it logged each
// record with a time: the records in time order (those of one time in the
// order given), a new line wherever two in a row are more than 5 minutes
// or 2 km apart, so that no line jumps across what was not driven. Nothing
// of it comes within an excluded area: a step that would is left out, and
// the line breaks there. Each line is simplified (PathSimplification.h).
class DrivePathBuilder {
public:
    static constexpr std::int64_t kLongestGapSeconds = 5 * 60;
    static constexpr double kLongestStepMetres = 2000;

    // Records without a UTC time, or with one that cannot be read, add
    // nothing.
    void add(const ApRecord& record);
    // A sighting without a UTC time adds nothing.
    void add(const Sighting& sighting);
    // Whether any record had a UTC time.
    bool hasTimes() const { return m_hasTimes; }
    // The lines, each of two points or more; call once, after the last
    // record.
    DrivePath build(const ExcludeList& excluded);

    // How many vertices the lines had before and after simplifying, for the
    // benchmarks; after build().
    struct VertexCounts {
        std::size_t beforeSimplifying = 0;
        std::size_t afterSimplifying = 0;
    };
    VertexCounts vertexCounts() const { return m_vertexCounts; }

private:
    struct TimedPoint {
        std::int64_t time;
        GeoPoint place;
    };

    std::vector<TimedPoint> m_points;
    bool m_hasTimes = false;
    VertexCounts m_vertexCounts;
};

} // namespace tarnivo
