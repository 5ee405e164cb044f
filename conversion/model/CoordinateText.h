#pragma once

#include <string>

namespace tarnivo {

// Decimal degrees as the records and outputs write them: "-33.8617",
// fixed notation, no leading zeros, "-" only for south and west.

// To seven decimals (about a centimetre), for places worked out rather than
// read from a log.
std::string placedCoordinateText(double degrees);

// The shortest text that reads back as the same number: a coordinate read
// from a log comes out as the log wrote it, less trailing zeros.
void appendCoordinate(std::string& out, double degrees);

} // namespace tarnivo
