/*
 * Checks the netxml reader by building small netxml documents from string helpers, reading them
 * with readNetxml and comparing what comes back: the records taken and where each is placed, the
 * networks skipped with a line and reason, and those left out by kind. Separate parameterised
 * suites cover naming security from encryption elements, turning first-time text into a kept local
 * time, and documents that must fail as a whole with a line and column.
 */
#include "conversion/readers/netxml/NetxmlReader.h"

#include "tests/support/CaseName.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnivo;

namespace {

// Copies every handed record into a vector; counts, when given, receives the read's counts, and
// nullptr leaves them unread.
std::vector<ApRecord> readRecords(std::string_view log, LogReadCounts* counts = nullptr)
{
    std::vector<ApRecord> records;
    const LogReadCounts read = readNetxml(log, [&](ApRecord& record) { records.push_back(record); });
    if (counts)
        *counts = read;
    return records;
}

std::string netxml(const std::string& networks)
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
           "<!DOCTYPE detection-run SYSTEM \"http://kismetwireless.net/kismet-3.1.0.dtd\">\n"
           "<detection-run kismet-version=\"2016.01.R1\">\n" +
        networks + "</detection-run>\n";
}

// The average defaults to -31.5, 115.5, so a case can show the average taken when the peak gives
// no place.
std::string gps(const std::string& peakLat, const std::string& peakLon, const std::string& avgLat = "-31.5",
    const std::string& avgLon = "115.5")
{
    return "<gps-info><min-lat>-40</min-lat><min-lon>110</min-lon><peak-lat>" + peakLat + "</peak-lat><peak-lon>" +
        peakLon + "</peak-lon><peak-alt>22.0</peak-alt><avg-lat>" + avgLat + "</avg-lat><avg-lon>" + avgLon +
        "</avg-lon><avg-alt>30.0</avg-alt></gps-info>";
}

// type defaults to infrastructure; a probe network is left out rather than skipped.
std::string network(const std::string& children, const std::string& type = "infrastructure")
{
    return "<wireless-network number=\"1\" type=\"" + type + "\">" + children + "</wireless-network>\n";
}

TEST(NetxmlReader, ReadsTheKismetFixture)
{
    LogReadCounts counts;
    const std::vector<ApRecord> records = readRecords(readTestFile(testDataPath("kis2kml-kismet.netxml")), &counts);
    EXPECT_EQ(counts.failure, "");
    EXPECT_TRUE(counts.skipped.empty());
    EXPECT_TRUE(counts.leftOut.empty());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Latitude, "-31.956367");
    EXPECT_EQ(records[0].Longitude, "115.8613464");
    EXPECT_EQ(records[0].Ssid, "nullid");
    // MacText carries a trailing space after the address.
    EXPECT_EQ(records[0].MacText, "00:00:00:00:00:00 ");
    EXPECT_TRUE(records[0].details.adHoc);
    EXPECT_EQ(records[0].details.security, Security::Unknown);
    EXPECT_EQ(records[0].details.signalDbm, -55);
    EXPECT_EQ(records[0].details.altitudeMeters, 22.0);
    EXPECT_EQ(records[1].Ssid, "Network1");
    EXPECT_EQ(records[1].details.networkName, "Network 1");
    EXPECT_EQ(records[1].details.security, Security::Wpa);
    EXPECT_EQ(records[1].details.channel, 6);
    EXPECT_EQ(records[2].Ssid, "nullid");
    EXPECT_EQ(records[2].details.security, Security::Wep);
    // Kismet's times are the logging machine's, without a zone.
    EXPECT_EQ(records[0].details.firstSeen, "2016-12-12T13:17:58");
    EXPECT_EQ(records[0].details.lastSeen, "2016-12-12T13:18:46");
    // Both times were converted, so none counts as not read.
    EXPECT_EQ(counts.timesNotRead, 0u);
}

struct NetworkCase : NamedCase {
    std::string networks;
    // "Latitude Longitude Ssid" of each record taken.
    std::vector<std::string> taken;
    std::vector<std::string> skipped; // "line: reason"
    std::vector<std::string> leftOut; // "count singular"
};

class NetxmlNetwork : public testing::TestWithParam<NetworkCase> { };

TEST_P(NetxmlNetwork, TakesSkipsOrLeavesOutTheNetwork)
{
    const NetworkCase& c = GetParam();
    LogReadCounts counts;
    std::vector<std::string> taken;
    // Each taken record as "Latitude Longitude Ssid", the form the cases list.
    for (const ApRecord& record : readRecords(netxml(c.networks), &counts))
        taken.push_back(record.Latitude + " " + record.Longitude + " " + record.Ssid);
    EXPECT_EQ(counts.failure, "");
    EXPECT_EQ(taken, c.taken);
    std::vector<std::string> skipped;
    for (const SkippedLine& line : counts.skipped)
        skipped.push_back(std::to_string(line.lineNumber) + ": " + line.reason);
    EXPECT_EQ(skipped, c.skipped);
    std::vector<std::string> leftOut;
    for (const LeftOutCount& kind : counts.leftOut)
        leftOut.push_back(std::to_string(kind.count) + " " + kind.singular);
    EXPECT_EQ(leftOut, c.leftOut);
}

const std::string kBssid = "<BSSID>00:11:22:33:44:55</BSSID>";
const std::string kEssid = "<SSID><encryption>None</encryption><essid cloaked=\"false\">cafe net</essid></SSID>";
const std::string kClient =
    "<wireless-client number=\"1\" type=\"fromds\"><client-mac>66:77:88:99:aa:bb</client-mac>"
    "<channel>11</channel>" +
    gps("10.5", "20.5", "10.5", "20.5") + "</wireless-client>";

// The peak wins over the average and over any client's fix; a zero peak falls back to the average,
// and a zero average counts as no fix like missing gps-info, so NoGpsInfo leaves out 2. The Ssid
// drops spaces, "cafe net" becoming "cafenet", and the Latin-1 byte of the last case comes out as
// a two-byte UTF-8 sequence.
INSTANTIATE_TEST_SUITE_P(Networks, NetxmlNetwork,
    testing::Values(
        NetworkCase {"PeakPosition", network(kEssid + kBssid + gps("-31.9", "115.8")), {"-31.9 115.8 cafenet"}, {}, {}},
        NetworkCase {"NotTheClientsPosition", network(kEssid + kBssid + kClient + gps("-31.9", "115.8")),
            {"-31.9 115.8 cafenet"}, {}, {}},
        NetworkCase {"OnlyAClientHasAFix", network(kEssid + kBssid + kClient), {}, {}, {"1 network without a fix"}},
        NetworkCase {
            "AverageWhenThePeakIsZero", network(kBssid + gps("0.000000", "0.000000")), {"-31.5 115.5 nullid"}, {}, {}},
        NetworkCase {"AverageWhenNoPeak",
            network(kBssid + "<gps-info><avg-lat>-31.5</avg-lat><avg-lon>115.5</avg-lon></gps-info>"),
            {"-31.5 115.5 nullid"}, {}, {}},
        NetworkCase {"NoGpsInfo", network(kEssid + kBssid) + network(kBssid + gps("0", "0", "0", "0")), {}, {},
            {"2 network without a fix"}},
        NetworkCase {"Probe", network(kEssid + kBssid + gps("-31.9", "115.8"), "probe"), {}, {}, {"1 probe"}},
        NetworkCase {"NoBssid", network(kEssid + gps("-31.9", "115.8")), {}, {"4: network has no BSSID"}, {}},
        NetworkCase {"CoordinatesOutOfRange", network(kBssid + gps("1024.0", "1024.0", "abc", "def")), {},
            {"4: network's gps-info holds no latitude and longitude in range"}, {}},
        NetworkCase {"OverlongEssid",
            network("<SSID><essid>" + std::string(2000, 'x') + "</essid></SSID>" + kBssid + gps("-31.9", "115.8")), {},
            {"4: network holds a value longer than a netxml ever writes"}, {}},
        NetworkCase {"Latin1Essid",
            network("<SSID><essid cloaked=\"false\">caf\xE9</essid></SSID>" + kBssid + gps("-31.9", "115.8")),
            {"-31.9 115.8 caf\xC3\xA9"}, {}, {}}),
    CaseName());

struct SecurityCase : NamedCase {
    std::vector<std::string> elements;
    Security security;
};

class NetxmlSecurity : public testing::TestWithParam<SecurityCase> { };

TEST_P(NetxmlSecurity, NamesTheWeakestProtectionOffered)
{
    std::string elements;
    for (const std::string& element : GetParam().elements)
        elements += "<encryption>" + element + "</encryption>";
    const std::vector<ApRecord> records =
        readRecords(netxml(network("<SSID>" + elements + "<essid>home</essid></SSID>" + kBssid + gps("1", "2"))));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].details.security, GetParam().security);
}

// A transition network offering PSK beside SAE is named Wpa2, not Wpa3; a single old element
// listing WPA and TKIP is named Wpa; PEAP or MGT names Enterprise; WEP beside WPA elements does
// not make it Wep; no element leaves Unknown.
INSTANTIATE_TEST_SUITE_P(Elements, NetxmlSecurity,
    testing::Values(SecurityCase {"KismetOpen", {"None"}, Security::Open},
        SecurityCase {"KismetWep", {"WEP"}, Security::Wep},
        SecurityCase {"KismetWpaTkip", {"WEP", "WPA+TKIP", "WPA+PSK"}, Security::Wpa},
        SecurityCase {"KismetWpa2", {"WEP", "WPA+PSK", "WPA+AES-CCM"}, Security::Wpa2},
        SecurityCase {"KismetEnterprise", {"WEP", "WPA+PEAP", "WPA+AES-CCM"}, Security::Enterprise},
        SecurityCase {"AirodumpWpa3", {"WPA2", "WPA+AES-CCM", "WPA+SAE"}, Security::Wpa3},
        SecurityCase {"AirodumpWpa3Transition", {"WPA2", "WPA+AES-CCM", "WPA+PSK", "WPA+SAE"}, Security::Wpa2},
        SecurityCase {"AirodumpOwe", {"WPA+AES-CCM", "WPA+OWE"}, Security::EnhancedOpen},
        SecurityCase {"AirodumpEnterprise", {"WPA2", "WPA+AES-CCM", "WPA+MGT"}, Security::Enterprise},
        SecurityCase {"OldAirodumpOneElementMixed", {"WPA2 WPA AES-CCM TKIP"}, Security::Wpa},
        SecurityCase {"OldAirodumpOneElementWpa2", {"WPA2 AES-CCM PSK"}, Security::Wpa2},
        SecurityCase {"NoElement", {}, Security::Unknown}),
    CaseName());

struct TimeCase : NamedCase {
    std::string firstTime;
    std::string firstSeen; // as kept
    std::size_t timesNotRead;
};

class NetxmlTime : public testing::TestWithParam<TimeCase> { };

TEST_P(NetxmlTime, KeepsTheLoggersLocalTime)
{
    LogReadCounts counts;
    // The first-time attribute sits on the network element itself, so the element is built here
    // without the network helper.
    const std::vector<ApRecord> records =
        readRecords(netxml("<wireless-network type=\"infrastructure\" first-time=\"" + GetParam().firstTime + "\">" +
                        kBssid + gps("1", "2") + "</wireless-network>\n"),
            &counts);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].details.firstSeen, GetParam().firstSeen);
    EXPECT_EQ(counts.timesNotRead, GetParam().timesNotRead);
}

// Kept as written, without a zone; a space-padded day still parses; an empty text keeps nothing
// without counting; a time at the clock's epoch start, an impossible date or hour, trailing words
// or ISO text keep nothing and count one time not read.
INSTANTIATE_TEST_SUITE_P(Texts, NetxmlTime,
    testing::Values(TimeCase {"Kismet", "Mon Dec 12 13:17:58 2016", "2016-12-12T13:17:58", 0},
        TimeCase {"DayPaddedBySpace", "Fri Jun  7 02:36:02 2024", "2024-06-07T02:36:02", 0},
        TimeCase {"Missing", "", "", 0}, TimeCase {"ClockNeverSet", "Thu Jan  1 00:00:12 1970", "", 1},
        TimeCase {"NoSuchMonth", "Mon Foo 12 13:17:58 2016", "", 1},
        TimeCase {"NoSuchDay", "Mon Feb 30 13:17:58 2016", "", 1},
        TimeCase {"Hour25", "Mon Dec 12 25:17:58 2016", "", 1},
        TimeCase {"TrailingWords", "Mon Dec 12 13:17:58 2016 UTC", "", 1},
        TimeCase {"IsoInstead", "2016-12-12T13:17:58Z", "", 1}),
    CaseName());

struct HostileCase : NamedCase {
    std::string log;
    std::string failure;
};

class NetxmlHostile : public testing::TestWithParam<HostileCase> { };

// Each fails as a whole with its place and reason, and hands on nothing
// from what it tried to smuggle in. One that was expanded instead of refused
// would run into the suite's time limit.
TEST_P(NetxmlHostile, FailsWithItsLineAndColumn)
{
    const HostileCase& c = GetParam();
    LogReadCounts counts;
    const std::vector<ApRecord> records = readRecords(c.log, &counts);
    // failureMessage puts the given name before line and column, as in "log:4:29: mismatched tag".
    EXPECT_EQ(counts.failure.empty() ? "" : counts.failureMessage("log"), c.failure);
    for (const ApRecord& record : records)
        EXPECT_EQ(record.details.networkName.find("root:"), std::string::npos);
}

std::string billionLaughs()
{
    std::string entities = "<!ENTITY lol0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        entities += "<!ENTITY lol" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j)
            entities += "&lol" + std::to_string(i - 1) + ";";
        entities += "\">\n";
    }
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE detection-run [\n" + entities + "]>\n<detection-run>" +
        network("<SSID><essid>&lol9;</essid></SSID>" + kBssid + gps("1", "1")) + "</detection-run>\n";
}

// Declaring any entity fails the read; an undeclared reference under an outside DTD reads without
// failure; truncation, a mismatched tag and a foreign root each fail with their own position.
INSTANTIATE_TEST_SUITE_P(Logs, NetxmlHostile,
    testing::Values(HostileCase {"BillionLaughs", billionLaughs(),
                        "log:3:15: the log declares entities, which a netxml never does"},
        HostileCase {"ExternalEntityNamingALocalFile",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE detection-run [ <!ENTITY secret SYSTEM \"file:///etc/passwd\"> ]>\n"
            "<detection-run>" +
                network("<SSID><essid>&secret;</essid></SSID>" + kBssid + gps("1", "1")) + "</detection-run>\n",
            "log:2:70: the log declares entities, which a netxml never does"},
        HostileCase {"ExternalEntityWithoutDeclaration",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE detection-run SYSTEM \"http://192.0.2.1/x.dtd\">\n<detection-run>" +
                network("<SSID><essid>&secret;</essid></SSID>" + kBssid + gps("1", "1")) + "</detection-run>\n",
            ""},
        HostileCase {"DeepNesting", netxml([] {
                         std::string deep;
                         // A hundred elements nested under the root, deeper than the reader
                         // accepts.
                         for (int i = 0; i < 100; ++i)
                             deep += "<a>";
                         return deep;
                     }()),
            "log:4:94: elements nested deeper than a netxml ever nests them"},
        HostileCase {"MismatchedTag", netxml("<wireless-network><BSSID>x</bssid></wireless-network>"),
            "log:4:29: mismatched tag"},
        HostileCase {"TruncatedLog", netxml(network(kBssid)).substr(0, 200), "log:4:1: unclosed token"},
        HostileCase {"NotANetxmlRoot", "<?xml version=\"1.0\"?>\n<kml><Placemark/></kml>\n",
            "log:2:1: the root element is not detection-run"}),
    CaseName());

} // namespace
