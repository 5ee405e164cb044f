#pragma once

#include <vector>

namespace tarnivo {

// A point of the route driven, in decimal degrees, south and west negative.
struct PathPoint {
    double latitude = 0;
    double longitude = 0;
};

// The route driven, as the lines the detailed outputs draw under their
// access points: a new line starts wherever the log has a gap in time or
// place, so no line jumps across what was not driven.
using DrivePath = std::vector<std::vector<PathPoint>>;

} // namespace tarnivo
