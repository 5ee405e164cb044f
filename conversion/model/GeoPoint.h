#pragma once

namespace tarnivo {

// A place on the Earth in decimal degrees, south and west negative.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
};

// The great-circle distance in metres (haversine, on a sphere of the
// Earth's mean radius): within a few metres in a thousand of the truth,
// which is far below what a scanner's GPS can tell.
double distanceMetres(GeoPoint from, GeoPoint to);

// The least distance in metres from centre to the straight line from a to b,
// on a plane laid at centre: good for the short steps of a drive.
double distanceToSegmentMetres(GeoPoint centre, GeoPoint a, GeoPoint b);

} // namespace tarnivo
