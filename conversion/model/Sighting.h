#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/model/GeoPoint.h"
#include "conversion/model/LoggedTime.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnivo {

// One sighting of an access point, as the readers hand it and placement and
// the drive path use it: where the scanner was when it heard the access
// point, how strong the signal was, and when, as far as the log tells.
struct Sighting {
    GeoPoint place;
    std::optional<int> signalDbm;
    std::optional<std::int64_t> time; // seconds since 1970, as secondsOfLoggedTime counts them
    TimeZone timeZone = TimeZone::Utc;
};

// Decimal degrees from a record's Latitude or Longitude text.
std::optional<double> degreesOf(std::string_view text);

// The sighting a record is; nothing when its coordinates are not numbers,
// which no reader hands on.
std::optional<Sighting> sightingOf(const ApRecord& record);

} // namespace tarnivo
