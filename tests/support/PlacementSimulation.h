#pragma once

// A seeded city drive for judging where access points are placed: access
// points stand in the blocks of a street grid, a scanner drives every
// street and hears each of them as radio is heard between buildings.
// Header only, so that the benchmark and the tests simulate alike.

#include "conversion/model/GeoPoint.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace tarnivo {

struct CityPlan {
    int blocks = 10; // the grid is blocks x blocks, streets all round
    double blockMetres = 100; // from one street to the next
    int accessPoints = 300;
    unsigned seed = 1;
};

struct SimulatedSighting {
    std::size_t accessPoint; // index into SimulatedDrive::accessPoints
    GeoPoint place; // where the scanner was
    int signalDbm;
    std::int64_t second; // since the drive began
};

struct SimulatedDrive {
    std::vector<GeoPoint> accessPoints; // where each really is
    std::vector<SimulatedSighting> sightings; // in time order
};

// Received power by log-distance path loss: kPowerAtOneMetre less
// 10 * kPathLossExponent * log10(metres), plus shadowing drawn for each
// sighting from a normal of kShadowingDb; heard while at least kWeakestDbm.
// The scanner drives at kSpeed and logs once a second.
inline SimulatedDrive simulateDrive(const CityPlan& plan)
{
    constexpr double kPowerAtOneMetre = -20;
    constexpr double kPathLossExponent = 3;
    constexpr double kShadowingDb = 6;
    constexpr double kWeakestDbm = -90;
    constexpr double kSpeed = 10; // metres a second
    constexpr GeoPoint kOrigin {52.37, 4.89};
    constexpr double kMetresPerDegree = 6371008.8 * 3.14159265358979323846 / 180;
    const double metresPerLongitude = kMetresPerDegree * std::cos(kOrigin.latitude * 3.14159265358979323846 / 180);
    const auto placeAt = [&](double east, double north) {
        return GeoPoint {kOrigin.latitude + north / kMetresPerDegree, kOrigin.longitude + east / metresPerLongitude};
    };

    std::mt19937 random(plan.seed);
    SimulatedDrive drive;
    // Access points stand inside the blocks, 10 m or more from a street.
    struct Metres {
        double east;
        double north;
    };
    std::vector<Metres> standing;
    std::uniform_int_distribution<int> block(0, plan.blocks - 1);
    std::uniform_real_distribution<double> within(10, plan.blockMetres - 10);
    for (int i = 0; i < plan.accessPoints; ++i) {
        const Metres at {
            block(random) * plan.blockMetres + within(random), block(random) * plan.blockMetres + within(random)};
        standing.push_back(at);
        drive.accessPoints.push_back(placeAt(at.east, at.north));
    }

    // Every street east to west and back, then every street north to south.
    const double side = plan.blocks * plan.blockMetres;
    std::normal_distribution<double> shadowing(0, kShadowingDb);
    std::int64_t second = 0;
    const auto driveAlong = [&](Metres from, Metres to) {
        const double length = std::hypot(to.east - from.east, to.north - from.north);
        for (double done = 0; done <= length; done += kSpeed, ++second) {
            const Metres at {from.east + (to.east - from.east) * done / length,
                from.north + (to.north - from.north) * done / length};
            for (std::size_t i = 0; i < standing.size(); ++i) {
                const double metres =
                    std::max(1.0, std::hypot(standing[i].east - at.east, standing[i].north - at.north));
                const double dBm = kPowerAtOneMetre - 10 * kPathLossExponent * std::log10(metres) + shadowing(random);
                if (dBm >= kWeakestDbm)
                    drive.sightings.push_back(
                        {i, placeAt(at.east, at.north), static_cast<int>(std::lround(dBm)), second});
            }
        }
    };
    for (int street = 0; street <= plan.blocks; ++street) {
        const double north = street * plan.blockMetres;
        if (street % 2 == 0)
            driveAlong({0, north}, {side, north});
        else
            driveAlong({side, north}, {0, north});
    }
    for (int street = 0; street <= plan.blocks; ++street) {
        const double east = street * plan.blockMetres;
        if (street % 2 == 0)
            driveAlong({east, side}, {east, 0});
        else
            driveAlong({east, 0}, {east, side});
    }
    return drive;
}

} // namespace tarnivo
