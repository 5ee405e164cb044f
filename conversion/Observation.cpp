/*
 * Turns a record's text coordinates into numbers, giving an Observation only when both parse.
 */
#include "conversion/Observation.h"

#include "conversion/UtcTime.h"

#include <charconv>
#include <cmath>

namespace tarnivo {

std::optional<double> degreesOf(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse as one finite number: "51.5" passes, while "51.5N", " 51.5", "" or
    // "inf" give nothing.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Observation> observationOf(const ApRecord& record)
{
    const std::optional<double> latitude = degreesOf(record.Latitude);
    const std::optional<double> longitude = degreesOf(record.Longitude);
    if (!latitude || !longitude)
        return std::nullopt;
    return Observation {
        {*latitude, *longitude}, record.details.signalDbm, secondsOfUtcTime(record.details.firstSeenUtc)};
}

} // namespace tarnivo
