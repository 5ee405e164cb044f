#include "conversion/model/SightingCentroid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarnivo {

namespace {

// The signals that receivers report, from the faintest to the loudest.
constexpr int kFaintestDbm = -150;
constexpr int kLoudestDbm = 30;

double powerOf(int dBm) { return std::pow(10.0, dBm / 10.0); }

} // namespace

double milliwattsOf(int dBm)
{
    // Signals are whole dBm in a narrow range, so their powers are worked
    // out once: pow() cost as much as the rest of placing a sighting.
    static const std::array<double, kLoudestDbm - kFaintestDbm + 1> kPowers = [] {
        std::array<double, kLoudestDbm - kFaintestDbm + 1> powers {};
        for (int dBm = kFaintestDbm; dBm <= kLoudestDbm; ++dBm)
            powers[dBm - kFaintestDbm] = powerOf(dBm);
        return powers;
    }();
    if (dBm < kFaintestDbm || dBm > kLoudestDbm)
        return powerOf(dBm);
    return kPowers[dBm - kFaintestDbm];
}

void SightingCentroid::add(const Sighting& sighting)
{
    // Longitudes as steps from the first, so that 179.9 and -179.9 average
    // to 180, not to 0.
    if (m_count++ == 0)
        m_firstLongitude = sighting.place.longitude;
    double step = sighting.place.longitude - m_firstLongitude;
    if (step > 180)
        step -= 360;
    else if (step < -180)
        step += 360;
    double weight = 1;
    Sums* sums = &m_unsignalled;
    if (sighting.signalDbm) {
        weight = m_weightOfSignal(*sighting.signalDbm);
        m_lightest = std::min(m_lightest, weight);
        sums = &m_signalled;
    }
    sums->weights += weight;
    sums->latitude += weight * sighting.place.latitude;
    sums->longitudeStep += weight * step;
}

GeoPoint SightingCentroid::centroid() const
{
    const double lightest = std::isinf(m_lightest) ? 1 : m_lightest;
    const double weights = m_signalled.weights + lightest * m_unsignalled.weights;
    const double latitude = m_signalled.latitude + lightest * m_unsignalled.latitude;
    double longitude =
        m_firstLongitude + (m_signalled.longitudeStep + lightest * m_unsignalled.longitudeStep) / weights;
    if (longitude > 180)
        longitude -= 360;
    else if (longitude < -180)
        longitude += 360;
    return {latitude / weights, longitude};
}

} // namespace tarnivo
