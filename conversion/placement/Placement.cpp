/*
 * Maps a rule's name to its PlacementRule and gives two ways to place an access point from its
 * sightings. weightedCentroid feeds every sighting to a SightingCentroid with the given weight
 * function and returns that centroid. strongestSighting returns the index of the sighting with the
 * best signal.
 */
#include "conversion/placement/Placement.h"

namespace tarnivo {

std::optional<PlacementRule> placementRuleNamed(std::string_view name)
{
    // Names match exactly, so "Power" gives nullopt.
    if (name == "power")
        return PlacementRule::Power;
    if (name == "strongest")
        return PlacementRule::Strongest;
    if (name == "snr")
        return PlacementRule::Snr;
    return std::nullopt;
}

GeoPoint weightedCentroid(const std::vector<Sighting>& sightings, double (*weightOfSignal)(int dBm))
{
    SightingCentroid centroid(weightOfSignal);
    for (const Sighting& sighting : sightings)
        centroid.add(sighting);
    return centroid.centroid();
}

std::size_t strongestSighting(const std::vector<Sighting>& sightings)
{
    std::size_t strongest = 0;
    for (std::size_t i = 0; i < sightings.size(); ++i) {
        const std::optional<int>& signal = sightings[i].signalDbm;
        // A sighting without a signal never wins, and the strict > keeps the first of equal
        // signals. For none, -70, -60, -60 the result is 2.
        if (signal && (!sightings[strongest].signalDbm || *signal > *sightings[strongest].signalDbm))
            strongest = i;
    }
    return strongest;
}

} // namespace tarnivo
