#pragma once

#include "conversion/model/DrivePath.h"

#include <vector>

namespace tarnivo {

// The closest zoom of the detailed page's map (web/src/shared/world.js). A
// pixel there is 1/2^18 of the zoom-0 Web Mercator world's 256: about 0.6 m
// at the equator, less towards the poles.
constexpr int kClosestZoom = 18;
// How far, in pixels at the closest zoom, a vertex left out may lie from the
// line that is drawn instead: well under one, so no zoom shows the change.
constexpr double kSimplificationPixels = 0.25;

// The line with the vertices left out that no zoom of the map could show
// (Douglas-Peucker, measured on the Web Mercator world the maps draw): the
// first and the last vertex stay, and every vertex kept is one of the line's
// own, unmoved, in its order. A drive logs a fix a second along straight
// streets, most of which add nothing to the line.
std::vector<PathPoint> simplifiedLine(const std::vector<PathPoint>& line);

} // namespace tarnivo
