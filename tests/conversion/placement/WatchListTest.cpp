/*
 * Checks that a WatchList built from text flags a network by any one of its entries: a whole MAC,
 * a MAC prefix, an exact name, a name pattern, or an area around a point. Each case of
 * WatchedNetwork loads the same list and asks about one network and place. The other tests check
 * what addEntries returns for lines that are not entries: their 1-based line numbers and reasons.
 * They also check that an ExcludeList refuses the ssid~ pattern that a WatchList accepts.
 */
#include "conversion/placement/WatchList.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

// One entry of each kind, as an exclude list writes them, and a pattern.
constexpr const char* kList =
    "# cameras and trackers\n"
    "00:11:22:33:44:55\n"
    "aa-bb-cc  # a camera maker\n"
    "ssid:Home #1\n"
    "ssid~CaM\n"
    "area:-33.8617,151.2108,250\n";

// One network to ask about, and whether the list must flag it.
struct WatchCase : NamedCase {
    const char* networkName;
    const char* mac;
    GeoPoint place;
    bool watched;
};

class WatchedNetwork : public testing::TestWithParam<WatchCase> { };

TEST_P(WatchedNetwork, IsFoundByEachKindOfEntry)
{
    WatchList list;
    // An empty result means every line of kList was taken, the comment line and the trailing "# a
    // camera maker" included.
    ASSERT_TRUE(list.addEntries(kList).empty());
    ApDetails details;
    details.networkName = GetParam().networkName;
    details.mac = GetParam().mac;
    // The place is passed apart from the details, and only the area entry looks at it.
    EXPECT_EQ(list.watches(details, GetParam().place), GetParam().watched);
}

// Far from the area entry, so in the cases that use it only a MAC or name entry can flag the
// network.
constexpr GeoPoint kElsewhere {10, 10};

// A dashed MAC matches the coloned entry, and a coloned one matches the dashed prefix, so
// separators and letter case do not matter. "#1" stays part of the exact name. The area is 250 m:
// 0.001 degrees of latitude off (about 111 m) is inside, and 0.004 degrees (about 445 m) is
// outside.
INSTANTIATE_TEST_SUITE_P(Entries, WatchedNetwork,
    testing::Values(WatchCase {"WholeMac", "x", "00-11-22-33-44-55", kElsewhere, true},
        WatchCase {"MacPrefix", "x", "AA:BB:CC:00:00:01", kElsewhere, true},
        WatchCase {"ExactName", "Home #1", "00:00:00:00:00:01", kElsewhere, true},
        WatchCase {"ExactNameOnly", "Home #12", "00:00:00:00:00:01", kElsewhere, false},
        WatchCase {"PatternInAnyCase", "Front door CAMERA", "00:00:00:00:00:01", kElsewhere, true},
        WatchCase {"PatternAnywhereInTheName", "webcam", "00:00:00:00:00:01", kElsewhere, true},
        WatchCase {"PatternNotThere", "Cafe", "00:00:00:00:00:01", kElsewhere, false},
        WatchCase {"InArea", "x", "00:00:00:00:00:01", {-33.8627, 151.2108}, true},
        WatchCase {"OutsideArea", "x", "00:00:00:00:00:01", {-33.8657, 151.2108}, false}),
    CaseName());

TEST(WatchList, TellsWhichLinesAreNoEntries)
{
    WatchList list;
    const std::vector<ExcludeProblem> problems = list.addEntries("00:11:22\nssid~\n00:11\narea:1,2\n");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].lineNumber, 2u);
    EXPECT_STREQ(
        problems[0].reason, "not a MAC, a MAC prefix of 3 to 5 octets, ssid:NAME, ssid~PATTERN or area:LAT,LON,METRES");
    EXPECT_EQ(problems[1].lineNumber, 3u);
    EXPECT_EQ(problems[2].lineNumber, 4u);
    EXPECT_STREQ(problems[2].reason, ExcludeReason::kBadArea);
}

TEST(WatchList, PatternsAreForWatchListsAlone)
{
    // The same pattern line that a WatchList takes is no entry to an ExcludeList, which is left
    // with nothing added.
    ExcludeList excluded;
    const std::vector<ExcludeProblem> problems = excluded.addEntries("ssid~cam\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_STREQ(problems[0].reason, ExcludeReason::kNotAnEntry);
    EXPECT_TRUE(excluded.isEmpty());
}

} // namespace
