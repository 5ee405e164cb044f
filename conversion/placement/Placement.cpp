#include "conversion/placement/Placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnivo {

std::optional<PlacementRule> placementRuleNamed(std::string_view name)
{
    if (name == "power")
        return PlacementRule::Power;
    if (name == "strongest")
        return PlacementRule::Strongest;
    if (name == "snr")
        return PlacementRule::Snr;
    return std::nullopt;
}

double milliwattsOf(int dBm) { return std::pow(10.0, dBm / 10.0); }

GeoPoint weightedCentroid(const std::vector<Sighting>& sightings, double (*weightOfSignal)(int dBm))
{
    double lightest = std::numeric_limits<double>::infinity();
    for (const Sighting& sighting : sightings) {
        if (sighting.signalDbm)
            lightest = std::min(lightest, weightOfSignal(*sighting.signalDbm));
    }
    if (std::isinf(lightest))
        lightest = 1;
    // Longitudes as steps from the first, so that 179.9 and -179.9 average
    // to 180, not to 0.
    const double firstLongitude = sightings.front().place.longitude;
    double weights = 0;
    double latitude = 0;
    double longitudeStep = 0;
    for (const Sighting& sighting : sightings) {
        const double weight = sighting.signalDbm ? weightOfSignal(*sighting.signalDbm) : lightest;
        double step = sighting.place.longitude - firstLongitude;
        if (step > 180)
            step -= 360;
        else if (step < -180)
            step += 360;
        weights += weight;
        latitude += weight * sighting.place.latitude;
        longitudeStep += weight * step;
    }
    double longitude = firstLongitude + longitudeStep / weights;
    if (longitude > 180)
        longitude -= 360;
    else if (longitude < -180)
        longitude += 360;
    return {latitude / weights, longitude};
}

std::size_t strongestSighting(const std::vector<Sighting>& sightings)
{
    std::size_t strongest = 0;
    for (std::size_t i = 0; i < sightings.size(); ++i) {
        const std::optional<int>& signal = sightings[i].signalDbm;
        if (signal && (!sightings[strongest].signalDbm || *signal > *sightings[strongest].signalDbm))
            strongest = i;
    }
    return strongest;
}

} // namespace tarnivo
