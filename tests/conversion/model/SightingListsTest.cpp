#include "conversion/model/SightingLists.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

bool same(const Sighting& a, const Sighting& b)
{
    return a.place.latitude == b.place.latitude && a.place.longitude == b.place.longitude &&
        a.signalDbm == b.signalDbm && a.time == b.time && a.timeZone == b.timeZone;
}

// Every optional part present or not, a zero that is no absence, a local
// time: each access point gets its own sightings back, in their order,
// with the last one replaced where asked.
TEST(SightingLists, GivesEachAccessPointItsOwnSightingsInOrder)
{
    const Sighting withAll {{47.5, -122.25}, -60, 1714564800, TimeZone::Utc};
    const Sighting withNone {{-33.8617, 151.2108}, std::nullopt, std::nullopt, TimeZone::Utc};
    const Sighting zeroes {{0, 0}, 0, 0, TimeZone::Utc};
    const Sighting localTime {{1, 2}, std::nullopt, 86400, TimeZone::LoggerLocal};
    SightingLists lists;
    lists.add(2, withAll);
    lists.add(0, withNone);
    lists.add(2, zeroes);
    lists.add(2, withNone);
    lists.replaceLast(2, localTime);
    std::vector<Sighting> sightings;
    lists.collect(2, sightings);
    ASSERT_EQ(sightings.size(), 3u);
    EXPECT_TRUE(same(sightings[0], withAll));
    EXPECT_TRUE(same(sightings[1], zeroes));
    EXPECT_TRUE(same(sightings[2], localTime));
    lists.collect(0, sightings);
    ASSERT_EQ(sightings.size(), 1u);
    EXPECT_TRUE(same(sightings[0], withNone));
    lists.collect(1, sightings);
    EXPECT_TRUE(sightings.empty());
    lists.collect(5, sightings);
    EXPECT_TRUE(sightings.empty());
}

} // namespace
