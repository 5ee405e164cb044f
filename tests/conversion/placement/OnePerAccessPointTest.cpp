/*
 * Tests OnePerAccessPoint under the Snr rule, which keeps one record per access point. Records
 * sharing a MAC, compared without case, and a layer keep the slot of the first one added. A later
 * record replaces the kept one only when its SNR is strictly higher, and any SNR beats none.
 * placedRecords gives the kept records in slot order.
 */
#include "conversion/placement/OnePerAccessPoint.h"

#include "tests/support/PlacedRecords.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tarnivo;

namespace {

ApRecord record(const char* ssid, const char* mac, std::optional<int> snr)
{
    ApRecord made;
    made.Ssid = ssid;
    made.details.mac = mac;
    made.details.snrDb = snr;
    return made;
}

std::vector<std::string> ssidsOf(OnePerAccessPoint& kept)
{
    std::vector<std::string> ssids;
    for (const ApRecord& each : placedRecords(kept))
        ssids.push_back(each.Ssid);
    return ssids;
}

TEST(OnePerAccessPoint, KeepsTheBestSnrInThePlaceOfTheFirstSighting)
{
    // a2 at 30 replaces a1, while a3 at 20 does not beat it. The a slot stays ahead of b because
    // a1 came first.
    OnePerAccessPoint kept(PlacementRule::Snr);
    kept.add(record("a1", "00:01", 10));
    kept.add(record("b1", "00:02", 5));
    kept.add(record("a2", "00:01", 30));
    kept.add(record("a3", "00:01", 20));
    EXPECT_EQ(ssidsOf(kept), (std::vector<std::string> {"a2", "b1"}));
}

TEST(OnePerAccessPoint, KeepsTheFirstWhenNoneIsBetter)
{
    OnePerAccessPoint kept(PlacementRule::Snr);
    kept.add(record("a1", "00:01", 10));
    kept.add(record("a2", "00:01", 10));
    // An equal SNR, or none, never replaces the kept record.
    kept.add(record("a3", "00:01", std::nullopt));
    kept.add(record("b1", "00:02", std::nullopt));
    kept.add(record("b2", "00:02", std::nullopt));
    EXPECT_EQ(ssidsOf(kept), (std::vector<std::string> {"a1", "b1"}));
}

TEST(OnePerAccessPoint, SnrBeatsNoSnr)
{
    OnePerAccessPoint kept(PlacementRule::Snr);
    kept.add(record("a1", "00:01", std::nullopt));
    // An SNR of zero counts as present, so it beats the record without one.
    kept.add(record("a2", "00:01", 0));
    EXPECT_EQ(ssidsOf(kept), (std::vector<std::string> {"a2"}));
}

TEST(OnePerAccessPoint, ComparesMacsWithoutCaseAndKeepsRecordsWithoutOne)
{
    OnePerAccessPoint kept(PlacementRule::Snr);
    kept.add(record("a1", "0f:AB", 1));
    kept.add(record("a2", "0F:ab", 2));
    // Records with an empty MAC never share a slot; each is kept.
    kept.add(record("x1", "", 1));
    kept.add(record("x2", "", 1));
    EXPECT_EQ(ssidsOf(kept), (std::vector<std::string> {"a2", "x1", "x2"}));
}

} // namespace

namespace {

// A phone's Wi-Fi and Bluetooth may share one address: two transmitters.
TEST(OnePerAccessPoint, KeepsRecordsOfTwoLayersApartWhateverTheirAddress)
{
    OnePerAccessPoint kept(PlacementRule::Snr);
    ApRecord bluetooth = record("phone", "00:01", 40);
    bluetooth.layer = Layer::Bluetooth;
    kept.add(record("wifi1", "00:01", 10));
    // The Bluetooth record at 40 has a slot of its own. wifi2 at 20 is compared only with wifi1,
    // so it replaces it.
    kept.add(bluetooth);
    kept.add(record("wifi2", "00:01", 20));
    EXPECT_EQ(ssidsOf(kept), (std::vector<std::string> {"wifi2", "phone"}));
}

} // namespace
