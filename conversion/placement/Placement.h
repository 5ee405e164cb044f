#pragma once

#include "conversion/model/GeoPoint.h"
#include "conversion/model/Sighting.h"
#include "conversion/model/SightingCentroid.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace tarnivo {

// Where --one-per-ap puts an access point seen more than once.
enum class PlacementRule {
    // The centroid of its sightings weighted by received power in
    // milliwatts: a sighting 10 dB stronger counts ten times as much, so the
    // few sightings close to the access point outweigh the many along the
    // road farther off, while shadowing on any one of them averages out.
    Power,
    // The place of the sighting with the best signal, as Kismet places them.
    Strongest,
    // The record with the best SNR, else the first, in its own place: the
    // rule before sightings were weighed, kept for anyone who relies on it.
    Snr,
};

// "power", "strongest" or "snr".
std::optional<PlacementRule> placementRuleNamed(std::string_view name);

// The centroid of sightings (at least one), as SightingCentroid takes it.
GeoPoint weightedCentroid(const std::vector<Sighting>& sightings, double (*weightOfSignal)(int dBm));

// The index of the first sighting with the best signal; 0 when none has one.
std::size_t strongestSighting(const std::vector<Sighting>& sightings);

} // namespace tarnivo
