/*
 * Turns a record's coordinate texts into numbers and builds its Sighting from them, together with
 * the record's signal and its first-seen time.
 */
#include "conversion/model/Sighting.h"

#include "conversion/model/LoggedTime.h"
#include "conversion/model/RecordFields.h"

#include <cmath>

namespace tarnivo {

std::optional<double> degreesOf(std::string_view text)
{
    const std::optional<double> value = numberIn<double>(text);
    // from_chars accepts "inf" and "nan", which are refused here.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<Sighting> sightingOf(const ApRecord& record)
{
    const std::optional<double> latitude = degreesOf(record.Latitude);
    const std::optional<double> longitude = degreesOf(record.Longitude);
    if (!latitude || !longitude)
        return std::nullopt;
    // An empty or unreadable first-seen time leaves the time empty and the zone LoggerLocal.
    const std::string& time = record.details.firstSeen;
    return Sighting {
        {*latitude, *longitude}, record.details.signalDbm, secondsOfLoggedTime(time), zoneOfLoggedTime(time)};
}

} // namespace tarnivo
