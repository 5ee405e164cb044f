#include "conversion/placement/Placement.h"
#include "conversion/model/CoordinateText.h"
#include "conversion/placement/OnePerAccessPoint.h"

#include "tests/support/CaseName.h"
#include "tests/support/PlacedRecords.h"
#include "tests/support/PlacementSimulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace tarnivo;

namespace {

Sighting at(double latitude, double longitude, std::optional<int> dBm)
{
    return {{latitude, longitude}, dBm, std::nullopt};
}

struct CentroidCase : NamedCase {
    std::vector<Sighting> sightings;
    GeoPoint power;
    GeoPoint mean;
};

class Centroid : public testing::TestWithParam<CentroidCase> { };

double unweighted(int) { return 1; }

// Each answer worked out by hand: -40 dBm is 10^-4 mW, -50 dBm 10^-5 mW, so
// a sighting 10 dB stronger weighs ten times as much.
TEST_P(Centroid, WeighsEachSightingByItsReceivedPower)
{
    const GeoPoint power = weightedCentroid(GetParam().sightings, milliwattsOf);
    EXPECT_NEAR(power.latitude, GetParam().power.latitude, 1e-9);
    EXPECT_NEAR(power.longitude, GetParam().power.longitude, 1e-9);
    const GeoPoint mean = weightedCentroid(GetParam().sightings, unweighted);
    EXPECT_NEAR(mean.latitude, GetParam().mean.latitude, 1e-9);
    EXPECT_NEAR(mean.longitude, GetParam().mean.longitude, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sightings, Centroid,
    testing::Values(CentroidCase {"One", {at(10, 20, -70)}, {10, 20}, {10, 20}},
        CentroidCase {"TenDbStrongerWeighsTenTimes", {at(10, 20, -40), at(10.011, 20.022, -50)}, {10.001, 20.002},
            {10.0055, 20.011}},
        CentroidCase {"EqualSignalsGiveTheMean", {at(1, 1, -60), at(3, 5, -60)}, {2, 3}, {2, 3}},
        CentroidCase {"WithoutSignalWeighsAsTheWeakest", {at(0, 0, -40), at(0.011, 0, -50), at(0.011, 0, std::nullopt)},
            {0.022 / 12, 0}, {0.022 / 3, 0}},
        CentroidCase {"NoSignalsGiveTheMean", {at(0, 0, std::nullopt), at(2, 4, std::nullopt)}, {1, 2}, {1, 2}},
        CentroidCase {"AcrossTheAntimeridian", {at(0, 179.9, -60), at(0, -179.7, -60)}, {0, -179.9}, {0, -179.9}}),
    CaseName());

TEST(Placement, StrongestIsTheFirstWithTheBestSignal)
{
    EXPECT_EQ(strongestSighting({at(0, 0, -70), at(1, 1, -50), at(2, 2, -50), at(3, 3, std::nullopt)}), 1u);
    EXPECT_EQ(strongestSighting({at(0, 0, std::nullopt), at(1, 1, std::nullopt)}), 0u);
    EXPECT_EQ(strongestSighting({at(0, 0, std::nullopt), at(1, 1, -90)}), 1u);
}

TEST(Placement, RulesHaveTheirNames)
{
    EXPECT_EQ(placementRuleNamed("power"), PlacementRule::Power);
    EXPECT_EQ(placementRuleNamed("strongest"), PlacementRule::Strongest);
    EXPECT_EQ(placementRuleNamed("snr"), PlacementRule::Snr);
    EXPECT_EQ(placementRuleNamed("Power"), std::nullopt);
    EXPECT_EQ(placementRuleNamed(""), std::nullopt);
}

ApRecord sighting(const char* ssid, const char* mac, const char* latitude, const char* longitude,
    std::optional<int> dBm, const char* time = "")
{
    ApRecord made;
    made.Ssid = ssid;
    made.Latitude = latitude;
    made.Longitude = longitude;
    made.details.mac = mac;
    made.details.signalDbm = dBm;
    made.details.firstSeen = time;
    return made;
}

// Two sightings 0.011 degrees of latitude apart (1223 m), 10 dB apart, and a
// third without a signal where the stronger was.
std::vector<ApRecord> threeSightings()
{
    return {sighting("a1", "00:0a", "10.000", "20", -50, "2024-05-01T12:00:10Z"),
        sighting("a2", "00:0A", "10.011", "20", -40, "2024-05-01T12:00:00Z"),
        sighting("a3", "00:0a", "10.011", "20", std::nullopt, "2024-05-01T12:07:00Z")};
}

ApRecord placedBy(OnePerAccessPoint& kept)
{
    for (const ApRecord& record : threeSightings())
        kept.add(record);
    const std::vector<ApRecord> placed = placedRecords(kept);
    EXPECT_EQ(placed.size(), 1u);
    return placed.front();
}

TEST(OnePerAccessPoint, PowerPlacesAtTheWeightedCentroid)
{
    OnePerAccessPoint kept(PlacementRule::Power);
    const ApRecord& placed = placedBy(kept);
    // Weights 1, 10 and 1 (the weakest present): (10 + 10.011 * 11) / 12.
    EXPECT_EQ(placed.Latitude, "10.0100833");
    EXPECT_EQ(placed.Longitude, "20.0000000");
    EXPECT_EQ(placed.Ssid, "a2"); // the strongest record's name and details
    EXPECT_EQ(placed.details.sightings, 3);
    EXPECT_EQ(placed.details.firstSeen, "2024-05-01T12:00:00Z");
    EXPECT_EQ(placed.details.lastSeen, "2024-05-01T12:07:00Z");
    // From 10.0100833 to 10.000 is 0.0100833 degrees.
    EXPECT_NEAR(*placed.details.spreadMetres, 1121.2, 0.5);
}

TEST(OnePerAccessPoint, StrongestPlacesAtTheBestSignalAsWritten)
{
    OnePerAccessPoint kept(PlacementRule::Strongest);
    const ApRecord& placed = placedBy(kept);
    EXPECT_EQ(placed.Latitude, "10.011");
    EXPECT_EQ(placed.Longitude, "20");
    EXPECT_EQ(placed.Ssid, "a2");
    EXPECT_EQ(placed.details.sightings, 3);
    EXPECT_NEAR(*placed.details.spreadMetres, 1223.2, 0.5);
}

TEST(OnePerAccessPoint, OneSightingKeepsItsPlaceAsWritten)
{
    OnePerAccessPoint kept(PlacementRule::Power);
    kept.add(sighting("b", "00:0b", "-33.86170", "151.2108", -60, "2004-13-01T00:00:00Z"));
    kept.add(sighting("x", "", "1", "2", -60));
    const std::vector<ApRecord> records = placedRecords(kept);
    ASSERT_EQ(records.size(), 2u);
    const ApRecord& placed = records[0];
    EXPECT_EQ(placed.Latitude, "-33.86170");
    EXPECT_EQ(placed.details.sightings, 1);
    EXPECT_EQ(placed.details.spreadMetres, 0.0);
    // A time that cannot be read stays as the log wrote it, alone.
    EXPECT_EQ(placed.details.firstSeen, "2004-13-01T00:00:00Z");
    EXPECT_EQ(placed.details.lastSeen, "");
    EXPECT_EQ(records[1].details.sightings, 0); // no MAC: not merged
}

// A log that gives its samples beside the record (.ns1) places by them: the
// record's own place is one of them, counted once.
TEST(OnePerAccessPoint, SightingsBesideARecordStandForItsPlace)
{
    OnePerAccessPoint kept(PlacementRule::Strongest);
    kept.add(sighting("a", "00:0a", "10.0", "20.0", -40, "2024-05-01T12:00:05Z"));
    kept.addSighting("00:0A", at(10.0, 20.0, -60));
    kept.addSighting("00:0a", {{10.002, 20.0}, -40, 1714564810});
    kept.addSighting("00:0b", at(50, 50, -30)); // no record: not placed
    kept.add(sighting("a", "00:0a", "10.001", "20.0", -45));
    const std::vector<ApRecord> records = placedRecords(kept);
    ASSERT_EQ(records.size(), 1u);
    const ApRecord& placed = records.front();
    EXPECT_EQ(placed.details.sightings, 3);
    // The strongest sample, not the record's place, which is a weaker one.
    EXPECT_EQ(placed.Latitude, "10.0020000");
    EXPECT_EQ(placed.details.firstSeen, "2024-05-01T12:00:10Z");
}

// The median distance in metres from where rule places each access point of
// a simulated drive to where it really is.
double medianError(const SimulatedDrive& drive, PlacementRule rule)
{
    OnePerAccessPoint kept(rule);
    for (const SimulatedSighting& each : drive.sightings) {
        // The access point's index stands in for its MAC.
        const std::string mac = std::to_string(each.accessPoint);
        kept.add(sighting("ap", mac.c_str(), placedCoordinateText(each.place.latitude).c_str(),
            placedCoordinateText(each.place.longitude).c_str(), each.signalDbm));
    }
    std::vector<double> errors;
    for (const ApRecord& placed : placedRecords(kept)) {
        errors.push_back(distanceMetres({std::stod(placed.Latitude), std::stod(placed.Longitude)},
            drive.accessPoints.at(std::stoul(placed.details.mac))));
    }
    std::sort(errors.begin(), errors.end());
    return errors.at(errors.size() / 2);
}

TEST(OnePerAccessPoint, PowerBeatsStrongestOnASimulatedDrive)
{
    CityPlan plan;
    plan.blocks = 5;
    plan.accessPoints = 60;
    plan.seed = 20;
    const SimulatedDrive drive = simulateDrive(plan);
    const double power = medianError(drive, PlacementRule::Power);
    const double strongest = medianError(drive, PlacementRule::Strongest);
    EXPECT_LT(power, 0.8 * strongest) << "power " << power << " m, strongest " << strongest << " m";
}

} // namespace
