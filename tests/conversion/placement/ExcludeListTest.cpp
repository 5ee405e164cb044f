/*
 * Tests ExcludeList, which reads a text list of networks and places to leave out. It answers
 * whether a record's network, a place, or a step between two places is excluded. kList covers the
 * accepted syntax, and other tests cover the opt-out name suffixes and the line number and reason
 * given for each rejected line.
 */
#include "conversion/placement/ExcludeList.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

// The list has a byte order mark, CRLF, LF and lone CR line ends, blank lines, and leading
// whitespace. It holds MAC prefixes of three to six octets in several spellings, names, and
// circular areas. A # comment may follow a MAC or area entry. An ssid: entry keeps the rest of its
// line, hash and trailing space included. An empty ssid: entry matches networks with no name.
constexpr const char* kList =
    "\xEF\xBB\xBF# my own devices\r\n"
    "00:11:22:33:44:55\r\n"
    "0a0b.0c0d.0e0f\r\n"
    "  aa-bb-cc-dd  # the office's\r\n"
    "\r\n"
    "de:ad:be\n"
    "ssid:Home #1 \n"
    "ssid:\n"
    "\tarea:-33.8617, 151.2108, 250 # home\r"
    "area:0,179.9999,100";

struct NetworkCase : NamedCase {
    const char* networkName;
    const char* mac;
    bool excluded;
};

class ExcludedNetwork : public testing::TestWithParam<NetworkCase> { };

TEST_P(ExcludedNetwork, IsFoundByMacPrefixOrExactName)
{
    ExcludeList list;
    ASSERT_TRUE(list.addEntries(kList).empty());
    ApDetails details;
    details.networkName = GetParam().networkName;
    details.mac = GetParam().mac;
    EXPECT_EQ(list.excludesNetwork(details), GetParam().excluded);
}

// MAC entries match as prefixes anchored at the start of the record's address, in any case or
// spelling. Names match exactly, case and spaces included. A record MAC too short to be an address
// is not excluded.
INSTANTIATE_TEST_SUITE_P(Entries, ExcludedNetwork,
    testing::Values(NetworkCase {"WholeMac", "x", "00:11:22:33:44:55", true},
        NetworkCase {"WholeMacAnyCaseAnySeparator", "x", "00-11-22-33-44-55", true},
        NetworkCase {"WholeMacInCiscoSpelling", "x", "0011.2233.4455", true},
        NetworkCase {"EntryInCiscoSpelling", "x", "0A:0B:0C:0D:0E:0F", true},
        NetworkCase {"OtherMacOfTheSameMaker", "x", "00:11:22:33:44:56", false},
        NetworkCase {"FourOctetPrefix", "x", "AA:BB:CC:DD:00:01", true},
        NetworkCase {"ThreeOctetPrefix", "x", "de:ad:be:ef:00:01", true},
        NetworkCase {"PrefixMustBeAtTheStart", "x", "00:de:ad:be:00:01", false},
        NetworkCase {"NameWithHashAndSpace", "Home #1 ", "00:00:00:00:00:01", true},
        NetworkCase {"NameWithoutItsSpace", "Home #1", "00:00:00:00:00:01", false},
        NetworkCase {"NameInOtherCase", "home #1 ", "00:00:00:00:00:01", false},
        NetworkCase {"EmptyNameEntryIsHiddenNetworks", "", "00:00:00:00:00:01", true},
        NetworkCase {"MalformedMacOfARecord", "x", "00:11:22", false}),
    CaseName());

TEST(ExcludeList, AreasHoldTheirCircleAcrossTheAntimeridian)
{
    ExcludeList list;
    ASSERT_TRUE(list.addEntries(kList).empty());
    // 0.002 degrees of latitude are 222 m, 0.0025 are 278 m.
    EXPECT_TRUE(list.excludesPlace({-33.8637, 151.2108}));
    EXPECT_FALSE(list.excludesPlace({-33.8642, 151.2108}));
    EXPECT_TRUE(list.excludesPlace({0, -179.9999})); // 22 m across the 180th meridian
    EXPECT_FALSE(list.excludesPlace({0, 179.998}));
    // A step whose segment passes through the home area is excluded though neither end lies in it.
    // The same span kept at the southern latitude misses the area.
    EXPECT_TRUE(list.excludesStep({-33.87, 151.2}, {-33.85, 151.22}));
    EXPECT_FALSE(list.excludesStep({-33.87, 151.2}, {-33.87, 151.22}));
}

TEST(ExcludeList, NoMapLeavesOutWhatOwnersAskFor)
{
    ExcludeList list;
    EXPECT_TRUE(list.isEmpty());
    // leaveOutNoMapNetworks adds a rule, so the list stops counting as empty though no entry was
    // read.
    list.leaveOutNoMapNetworks();
    EXPECT_FALSE(list.isEmpty());
    // A name ending in _nomap, or holding _optout anywhere, is excluded. The suffix must end the
    // name, be in lower case and carry its underscore.
    for (const char* name : {"Cafe_nomap", "_nomap", "Home_optout_nomap", "x_optout", "a_optout_b"}) {
        ApDetails details;
        details.networkName = name;
        EXPECT_TRUE(list.excludesNetwork(details)) << name;
    }
    for (const char* name : {"Cafe_nomap2", "Cafe_NOMAP", "nomap", "Cafe-optout", ""}) {
        ApDetails details;
        details.networkName = name;
        EXPECT_FALSE(list.excludesNetwork(details)) << name;
    }
}

struct ProblemCase : NamedCase {
    const char* line;
    const char* reason;
};

class ExcludeProblems : public testing::TestWithParam<ProblemCase> { };

TEST_P(ExcludeProblems, NameTheLineAndWhatIsWrong)
{
    ExcludeList list;
    // A valid line comes before each bad one. A single problem numbered 2 shows that lines count
    // from one and that good lines report nothing.
    const std::vector<ExcludeProblem> problems = list.addEntries(std::string("00:11:22\n") + GetParam().line + "\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].lineNumber, 2u);
    EXPECT_STREQ(problems[0].reason, GetParam().reason);
}

// Too few or too many octets, mixed or missing separators, a non-hex digit, or an unknown or
// capitalised kind make a line no entry at all. An area needs exactly three finite fields, a
// positive radius, and coordinates in range.
INSTANTIATE_TEST_SUITE_P(Lines, ExcludeProblems,
    testing::Values(ProblemCase {"TwoOctets", "00:11", ExcludeReason::kNotAnEntry},
        ProblemCase {"SevenOctets", "00:11:22:33:44:55:66", ExcludeReason::kNotAnEntry},
        ProblemCase {"MixedSeparators", "00:11-22", ExcludeReason::kNotAnEntry},
        ProblemCase {"NotHex", "00:11:2g", ExcludeReason::kNotAnEntry},
        ProblemCase {"WithoutSeparators", "001122", ExcludeReason::kNotAnEntry},
        ProblemCase {"UnknownKind", "bssid:00:11:22", ExcludeReason::kNotAnEntry},
        ProblemCase {"NameInCapitals", "SSID:Home", ExcludeReason::kNotAnEntry},
        ProblemCase {"AreaWithoutRadius", "area:1,2", ExcludeReason::kBadArea},
        ProblemCase {"AreaOfNoSize", "area:1,2,0", ExcludeReason::kBadArea},
        ProblemCase {"AreaOfNegativeSize", "area:1,2,-5", ExcludeReason::kBadArea},
        ProblemCase {"LatitudeOutOfRange", "area:91,2,5", ExcludeReason::kBadArea},
        ProblemCase {"LongitudeOutOfRange", "area:1,181,5", ExcludeReason::kBadArea},
        ProblemCase {"NotANumber", "area:1,2,nan", ExcludeReason::kBadArea},
        ProblemCase {"Infinite", "area:1,2,inf", ExcludeReason::kBadArea},
        ProblemCase {"ExtraField", "area:1,2,3,4", ExcludeReason::kBadArea}),
    CaseName());

} // namespace
