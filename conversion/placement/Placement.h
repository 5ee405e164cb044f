#pragma once

#include "conversion/model/GeoPoint.h"
#include "conversion/model/Sighting.h"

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

// Received power in milliwatts of a signal of dBm: 10^(dBm/10).
double milliwattsOf(int dBm);

// The centroid of sightings (at least one), each weighted by
// weightOfSignal(its dBm); a sighting without a signal weighs as the
// lightest with one, and all alike when none has one. Longitudes are
// averaged the short way round, so sightings either side of the 180th
// meridian stay together.
GeoPoint weightedCentroid(const std::vector<Sighting>& sightings, double (*weightOfSignal)(int dBm));

// The index of the first sighting with the best signal; 0 when none has one.
std::size_t strongestSighting(const std::vector<Sighting>& sightings);

} // namespace tarnivo
