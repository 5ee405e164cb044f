/*
 * Measures distances on the Earth: distanceMetres uses the haversine on a sphere, and
 * distanceToSegmentMetres uses a flat plane centred on one point. Both take longitude differences
 * through longitudeStep, so points either side of the 180th meridian count as near.
 */
#include "conversion/model/GeoPoint.h"

#include <algorithm>
#include <cmath>

namespace tarnivo {

namespace {

constexpr double kEarthRadiusMetres = 6371008.8;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// Degrees of longitude from `from` to `to`, the short way round.
double longitudeStep(double from, double to)
{
    // From 179 to -179 the raw step is -358, which becomes +2: two degrees east across the
    // meridian.
    double step = to - from;
    if (step > 180)
        step -= 360;
    else if (step < -180)
        step += 360;
    return step;
}

} // namespace

double distanceMetres(GeoPoint from, GeoPoint to)
{
    const double halfLatitude = (to.latitude - from.latitude) * kRadiansPerDegree / 2;
    const double halfLongitude = longitudeStep(from.longitude, to.longitude) * kRadiansPerDegree / 2;
    const double h = std::sin(halfLatitude) * std::sin(halfLatitude) +
        std::cos(from.latitude * kRadiansPerDegree) * std::cos(to.latitude * kRadiansPerDegree) *
            std::sin(halfLongitude) * std::sin(halfLongitude);
    // Rounding can push sqrt(h) just past 1 for points nearly opposite, and asin would then give
    // NaN.
    return 2 * kEarthRadiusMetres * std::asin(std::min(1.0, std::sqrt(h)));
}

double distanceToSegmentMetres(GeoPoint centre, GeoPoint a, GeoPoint b)
{
    const double metresPerDegree = kEarthRadiusMetres * kRadiansPerDegree;
    // A degree of longitude shrinks by the cosine of latitude; at 60° it is half a degree of
    // latitude.
    const double metresPerLongitude = metresPerDegree * std::cos(centre.latitude * kRadiansPerDegree);
    const double ax = longitudeStep(centre.longitude, a.longitude) * metresPerLongitude;
    const double ay = (a.latitude - centre.latitude) * metresPerDegree;
    const double bx = longitudeStep(centre.longitude, b.longitude) * metresPerLongitude;
    const double by = (b.latitude - centre.latitude) * metresPerDegree;
    const double dx = bx - ax;
    const double dy = by - ay;
    const double lengthSquared = dx * dx + dy * dy;
    // The clamped fraction is how far along a to b the point lies that is nearest centre. For
    // a=(-10,5) and b=(10,5) in metres, the fraction is 0.5 and the distance is 5. A zero-length
    // segment measures to a.
    const double along = lengthSquared == 0 ? 0 : std::clamp(-(ax * dx + ay * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(ax + along * dx, ay + along * dy);
}

} // namespace tarnivo
