#include "conversion/placement/PathSimplification.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarnivo {

namespace {

// Leaflet's limit of Web Mercator, where the poles would lie at infinity.
constexpr double kMaxLatitude = 85.0511287798;
constexpr double kPi = 3.14159265358979323846;
const double kWorldPixels = 256 * std::pow(2.0, kClosestZoom);

struct WorldPoint {
    double x;
    double y;
};

// Where the point lies on the world at the closest zoom, in pixels, as
// Leaflet projects it.
WorldPoint worldPoint(const PathPoint& point)
{
    const double sine = std::sin(std::clamp(point.latitude, -kMaxLatitude, kMaxLatitude) * kPi / 180);
    return {(point.longitude / 360 + 0.5) * kWorldPixels,
        (0.5 - std::log((1 + sine) / (1 - sine)) / (4 * kPi)) * kWorldPixels};
}

// The squared distance from p to the segment from a to b: a segment, not
// its endless line, so that a drive that turns back on itself keeps its
// turn.
double squaredDistanceToSegment(WorldPoint p, WorldPoint a, WorldPoint b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double along =
        lengthSquared == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    const double ex = a.x + along * dx - p.x;
    const double ey = a.y + along * dy - p.y;
    return ex * ex + ey * ey;
}

} // namespace

std::vector<PathPoint> simplifiedLine(const std::vector<PathPoint>& line)
{
    if (line.size() < 3)
        return line;
    std::vector<WorldPoint> places;
    places.reserve(line.size());
    for (const PathPoint& point : line)
        places.push_back(worldPoint(point));
    std::vector<bool> kept(line.size(), false);
    kept.front() = kept.back() = true;
    const double tolerance = kSimplificationPixels * kSimplificationPixels;
    // The spans still to look at, on a stack of their own: a drive's line
    // may have a million vertices, too deep for recursion.
    std::vector<std::pair<std::size_t, std::size_t>> spans {{0, line.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = tolerance;
        std::size_t farthestIndex = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double distance = squaredDistanceToSegment(places[i], places[first], places[last]);
            if (distance > farthest) {
                farthest = distance;
                farthestIndex = i;
            }
        }
        if (farthestIndex == first)
            continue;
        kept[farthestIndex] = true;
        spans.emplace_back(first, farthestIndex);
        spans.emplace_back(farthestIndex, last);
    }
    std::vector<PathPoint> simplified;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (kept[i])
            simplified.push_back(line[i]);
    }
    return simplified;
}

} // namespace tarnivo
