#pragma once

#include "conversion/model/GeoPoint.h"
#include "conversion/model/Sighting.h"

#include <cstddef>
#include <limits>

namespace tarnivo {

// Received power in milliwatts of a signal of dBm: 10^(dBm/10).
double milliwattsOf(int dBm);

// The centroid of sightings each weighted by weightOfSignal(its dBm), taken
// one sighting at a time, so that a log of millions of sightings is placed
// in the room of one: a sighting without a signal weighs as the lightest
// with one, and all alike when none has one. Longitudes are averaged the
// short way round, so sightings either side of the 180th meridian stay
// together.
class SightingCentroid {
public:
    explicit SightingCentroid(double (*weightOfSignal)(int dBm))
        : m_weightOfSignal(weightOfSignal)
    {
    }

    void add(const Sighting& sighting);
    std::size_t count() const { return m_count; }
    // After at least one add().
    GeoPoint centroid() const;

private:
    // The sums of the sightings with a signal, weighted, and of those
    // without, unweighted until the lightest weight is known.
    struct Sums {
        double weights = 0;
        double latitude = 0;
        double longitudeStep = 0;
    };

    double (*m_weightOfSignal)(int dBm);
    std::size_t m_count = 0;
    double m_firstLongitude = 0;
    double m_lightest = std::numeric_limits<double>::infinity();
    Sums m_signalled;
    Sums m_unsignalled;
};

} // namespace tarnivo
