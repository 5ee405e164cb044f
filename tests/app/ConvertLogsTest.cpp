/*
 * Runs the convert command over logs of several formats written into a scratch folder and checks
 * the summary line, the messages per file on standard error and the exit status. The fixture
 * remembers the name of each file it writes, so wroteOutput can tell any new file from those.
 * Parameterised suites cover files refused outright, both alone and among good files, and logs
 * read without error that give no access point. Other tests cover a GPS track, times that cannot
 * be read, a failure after records were taken and a truncated binary log.
 */
#include "tests/support/ConvertCommandRun.h"

#include "tests/support/CaseName.h"
#include "tests/support/KismetSampleLog.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <set>

using namespace tarnivo;

namespace {

// A version line, then the column line; wigleRow fills these eleven columns in this order, with
// Type last.
const std::string kWigleHeader =
    "WigleWifi-1.4,appRelease=2.26,model=Pixel\n"
    "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,"
    "AltitudeMeters,AccuracyMeters,Type\n";

// Every row has the same MAC, time, channel and signal; only the name, the Type column and the
// coordinates vary, which default to a point at latitude 47.6205, longitude -122.3493.
std::string wigleRow(const std::string& ssid, const std::string& type, const std::string& latitude = "47.6205",
    const std::string& longitude = "-122.3493")
{
    // The line ends in LF, matching kWigleHeader.
    return "00:11:22:33:44:55," + ssid + ",[ESS],2024-05-01 12:00:00,6,-70," + latitude + "," + longitude + ",12,4," +
        type + "\n";
}

// One network of type probe with no GPS data, so the file yields no access point, only a probe
// left out.
const std::string kNetxmlWithProbe =
    "<?xml version=\"1.0\"?>\n<detection-run>\n"
    "<wireless-network type=\"probe\"><BSSID>00:11:22:33:44:66</BSSID>"
    "</wireless-network>\n</detection-run>\n";

class ConvertLogs : public testing::Test {
protected:
    void SetUp() override { m_folder = scratchFolder(); }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    // Records the bare name in m_inputs and returns the full path; files written here as earlier
    // outputs, such as map.html, therefore count as inputs too.
    std::string write(const std::string& name, const std::string& contents)
    {
        writeTestFile(path(name), contents);
        m_inputs.insert(name);
        return path(name);
    }

    // True when the folder holds anything besides the logs written into it.
    bool wroteOutput() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
            // Compares each entry's bare file name with the names write recorded; anything else in
            // the folder counts as output.
            if (m_inputs.count(entry.path().filename().string()) == 0)
                return true;
        }
        return false;
    }

    // The end of the summary line when the default two outputs are written.
    std::string wrote() const { return ". Wrote " + path("map.html") + " and " + path("GoogleEarth.kml") + "\n"; }

    std::filesystem::path m_folder;
    std::set<std::string> m_inputs;
};

TEST_F(ConvertLogs, PutsLogsOfEveryFormatOnOneMap)
{
    const std::string summary = write("a.kivel", readTestFile(testDataPath("gpsbabel-netstumbler.kivel")));
    const std::string wigle = write("b.kivel", readTestFile(testDataPath("stumbler-tsv-wigle.csv")));
    const std::string netxml = write("c.netxml", readTestFile(testDataPath("kis2kml-kismet.netxml")));
    const CommandRun run = convert({summary, wigle, netxml, "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The CSV export alone gives 13 access points and the 14 cell towers, as the refused-file
    // suite below shows, so the other two files give 40 access points between them.
    EXPECT_EQ(run.out, "Converted 3 files: 53 access points taken, 0 lines skipped, 14 cell towers left out" + wrote());
}

TEST_F(ConvertLogs, CountsWhatItLeavesOutByKind)
{
    const std::string wigle = write("a.csv",
        kWigleHeader + wigleRow("buds", "BLE") + wigleRow("home", "WIFI") + wigleRow("tower", "GSM") +
            wigleRow("watch", "BLE") + wigleRow("nofix", "WIFI", "0", "0") + wigleRow("far", "WIFI", "95"));
    const std::string netxml = write("b.netxml", kNetxmlWithProbe);
    const CommandRun run = convert({wigle, netxml, "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
        wigle + ":8: skipped: latitude is not decimal degrees from -90 to 90\n" + netxml +
            ": no access points: 1 probe left out\n");
    // Of the six rows only home is taken: the two BLE rows, the GSM row and the zero-coordinate
    // row are left out and counted by kind, and the latitude-95 row is the one line skipped.
    EXPECT_EQ(run.out,
        "Converted 2 files: 1 access point taken, 1 line skipped, 2 Bluetooth devices, 1 cell tower, 1 row without a "
        "fix and 1 "
        "probe left out" +
            wrote());
}

// A .kismet log's path is its GPS track where it keeps one, a walk of a
// few hundred metres, not the places where its packets were heard, which
// lie on three continents.
TEST_F(ConvertLogs, DrawsAKismetLogsPathFromItsGpsTrack)
{
    KismetTestLog log = kismetSampleLog(10);
    // The track points are ten seconds apart and give latitude before longitude; the GeoJSON below
    // lists longitude first.
    log.track = {{1'700'000'010, "", "", 51.4, -0.11}, {1'700'000'020, "", "", 51.401, -0.109},
        {1'700'000'030, "", "", 51.402, -0.11}};
    const std::string file = write("drive.kismet", kismetTestLogBytes(log));
    const CommandRun run = convert({"--details", file, "-o", m_folder.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string geoJson = readTestFile(path("map.geojson"));
    const std::string track =
        "{\"type\": \"LineString\", \"coordinates\": [[-0.11, 51.4], [-0.109, 51.401], [-0.11, 51.402]]}";
    EXPECT_NE(geoJson.find(track), std::string::npos) << geoJson;
    // find and rfind agree only when LineString occurs once, so the track must be the only line
    // drawn.
    EXPECT_EQ(geoJson.find("LineString"), geoJson.rfind("LineString")) << geoJson;
}

struct RefusedCase : NamedCase {
    const char* fileName;
    // Starts right after the path, so it begins with ": " or, for parse errors, with a line and
    // column such as ":3:29".
    std::string contents;
    // What follows "FILE" on standard error.
    std::string message;
};

// Builds on ConvertLogs for the scratch folder and the write helper, so the bad file and the
// earlier outputs count as inputs for wroteOutput.
class ConvertLogsRefused : public ConvertLogs, public testing::WithParamInterface<RefusedCase> { };

// Alone, a refused file is named, nothing is written, whatever outputs are
// asked for, and the earlier map stays as it was.
TEST_P(ConvertLogsRefused, AloneWritesNothingAndKeepsTheEarlierFiles)
{
    const RefusedCase& c = GetParam();
    const std::string bad = write(c.fileName, c.contents);
    // Written through write, so wroteOutput looks past these; their contents are checked after
    // each run.
    write("map.html", "the earlier page");
    write("GoogleEarth.kml", "the earlier document");
    // Every option set runs in the same folder, and the earlier files must survive each of them.
    const std::vector<std::vector<std::string>> optionSets = {{}, {"--details"}, {"--details", "--one-per-ap"}};
    for (const std::vector<std::string>& options : optionSets) {
        SCOPED_TRACE(testing::Message() << "with " << testing::PrintToString(options));
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.end(), {bad, "-o", m_folder.string()});
        const CommandRun run = convert(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(
            run.err, bad + c.message + "\ntarnivo-convert: no access points in what was given: nothing written\n");
        EXPECT_FALSE(wroteOutput());
        EXPECT_EQ(readTestFile(path("map.html")), "the earlier page");
        EXPECT_EQ(readTestFile(path("GoogleEarth.kml")), "the earlier document");
    }
}

// Among good files, a refused one is named and the good ones still make
// the map; the status tells that not all was converted.
TEST_P(ConvertLogsRefused, AmongGoodFilesLetsThemConvert)
{
    const RefusedCase& c = GetParam();
    const std::string good = write("good.kivel", readTestFile(testDataPath("stumbler-tsv-wigle.csv")));
    const std::string bad = write(c.fileName, c.contents);
    const CommandRun run = convert({good, bad, "-o", m_folder.string()});
    // Status 1 though the map was written, because one of the two files was refused.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, bad + c.message + "\n");
    EXPECT_EQ(
        run.out, "Converted 1 of 2 files: 13 access points taken, 0 lines skipped, 14 cell towers left out" + wrote());
    EXPECT_NE(readTestFile(path("GoogleEarth.kml")).find("<Placemark>"), std::string::npos);
}

// The tail of the messages for files of no known kind, listing the formats that can be read.
const std::string kExpected =
    " (expected a NetStumbler .ns1 log, a Kismet netxml, a Kismet .kismet log, a WiGLE CSV or a wi-scan summary "
    "export)";

// Binary contents are built with explicit lengths so that their embedded zero bytes stay in the
// string. Some messages depend on the file name as well as the content, such as a .kismet name
// given to a database without the expected tables.
INSTANTIATE_TEST_SUITE_P(Files, ConvertLogsRefused,
    testing::Values(RefusedCase {"OtherCsv", "export.kivel", "BSSID,ESSID,Lat,Lon\n00:11,home,47.6,-122.3\n",
                        ": not a log Tarnivo can read: a CSV without WiGLE's columns" + kExpected},
        RefusedCase {"OtherXml", "doc.kivel", "<?xml version=\"1.0\"?>\n<kml><Document/></kml>\n",
            ": not a log Tarnivo can read: XML of another kind" + kExpected},
        RefusedCase {"BinaryData", "drive.kivel", std::string(64, '\0'),
            ": not a log Tarnivo can read: binary data" + kExpected},
        RefusedCase {"Empty", "drive.kivel", "", ": empty"},
        RefusedCase {"SqliteNamedKismet", "Kismet-1.kismet",
            std::string("SQLite format 3\0", 16) + std::string(84, '\0'),
            ": an SQLite database without Kismet's tables, though named as a Kismet log"},
        RefusedCase {"PacketCapture", "drive.pcap", std::string("\xD4\xC3\xB2\xA1\x02\0\x04\0", 8),
            ": a packet capture, not a log"},
        RefusedCase {
            "Gzip", "drive.kivel.gz", std::string("\x1F\x8B\x08\0\0\0\0\0\0\x03", 10), ": compressed: unpack it first"},
        RefusedCase {"Ns1OfAnUnreleasedVersion", "drive.ns1", std::string("NetS\x07\0\0\0\x01\0\0\0", 12),
            ": a NetStumbler .ns1 log of version 7, which Tarnivo cannot read (it reads versions 1, 6, 8, 11 and "
            "12)"},
        RefusedCase {"MalformedNetxml", "log.netxml",
            "<?xml version=\"1.0\"?>\n<detection-run>\n<wireless-network><BSSID>x</bssid>\n", ":3:29: mismatched tag"},
        RefusedCase {"ExternalEntity", "log.netxml",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE detection-run [<!ENTITY e SYSTEM \"/etc/hostname\">]>\n"
            "<detection-run><wireless-network><SSID><essid>&e;</essid></SSID></wireless-network></detection-run>\n",
            ":2:59: the log declares entities, which a netxml never does"},
        RefusedCase {"AirodumpCsv", "drive-01.csv",
            "\r\nBSSID, First time seen, Last time seen, channel, Speed, Privacy, Cipher, Authentication, Power, "
            "# beacons, # IV, LAN IP, ID-length, ESSID, Key\r\n"
            "30:40:50:60:70:81, 2026-03-14 09:00:05, 2026-03-14 09:04:40,  6, 130, WPA3, CCMP, SAE, -61, 120, 0,"
            "   0.  0.  0.  0,   6, Garden, \r\n",
            ": an airodump-ng CSV: convert the .kismet.netxml written beside it"},
        RefusedCase {"AirodumpKismetCsv", "drive-01.kismet.csv",
            "Network;NetType;ESSID;BSSID;Info;Channel;Cloaked;Encryption;Decrypted;MaxRate;MaxSeenRate;Beacon;LLC;"
            "Data;Crypt;Weak;Total;Carrier;Encoding;FirstTime;LastTime;BestQuality;BestSignal;BestNoise;GPSMinLat;"
            "GPSMinLon;GPSMinAlt;GPSMinSpd;GPSMaxLat;GPSMaxLon;GPSMaxAlt;GPSMaxSpd;GPSBestLat;GPSBestLon;GPSBestAlt;"
            "DataSize;IPType;IP;\n"
            "1;infrastructure;Garden;30:40:50:60:70:81;;6;No;WPA3,AES-CCM,SAE;No;130.0;130.0;120;0;0;0;0;120;;;"
            "Sat Mar 14 09:00:05 2026;Sat Mar 14 09:04:40 2026;0;-61;0;0.000000;0.000000;0.000000;0.000000;0.000000;"
            "0.000000;0.000000;0.000000;0.000000;0.000000;0.000000;0;None;0.0.0.0;\n",
            ": an airodump-ng CSV: convert the .kismet.netxml written beside it"},
        RefusedCase {"WigleWithoutCoordinates", "log.csv", "WigleWifi-1.4,appRelease=1\nMAC,SSID,Type\n",
            ":2: not a WiGLE column line: MAC, SSID, CurrentLatitude and CurrentLongitude are needed"}),
    CaseName());

// A Kismet log of a run that heard only utility meters.
std::string kismetOfMetersOnly()
{
    // Two devices, both of the RTLAMR kind, so the log holds nothing taken as an access point.
    KismetTestLog log;
    log.version = 4;
    for (const char* meter : {"00:00:00:00:1A:01", "00:00:00:00:1A:02"})
        log.devices.push_back({"RTLAMR", meter, "AMR Meter", 1'556'000'000, 1'556'000'100, 0, "{}"});
    return kismetTestLogBytes(log);
}

struct EmptyLogCase : NamedCase {
    const char* fileName;
    std::string contents;
    std::string message; // what follows "FILE: " on standard error
};

// Builds on ConvertLogs, like ConvertLogsRefused, for the folder and the write helper.
class ConvertLogsWithoutAccessPoints : public ConvertLogs, public testing::WithParamInterface<EmptyLogCase> { };

// A log that gives no access point says why, as far as its counts tell.
TEST_P(ConvertLogsWithoutAccessPoints, SaysWhy)
{
    // A good file goes with each case, so output is written and the status stays 0; the empty log
    // only earns a line on standard error.
    const std::string good = write("good.csv", readTestFile(testDataPath("stumbler-tsv-wigle.csv")));
    const std::string empty = write(GetParam().fileName, GetParam().contents);
    const CommandRun run = convert({good, empty, "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, empty + ": " + GetParam().message + "\n");
}

// The message names what was left out, with counts; a CSV with only its header has nothing to
// count, so it says that no access points were found.
INSTANTIATE_TEST_SUITE_P(Logs, ConvertLogsWithoutAccessPoints,
    testing::Values(
        EmptyLogCase {"NetxmlWithoutGps", "drive.netxml", readTestFile(testDataPath("netxml_times_without_gps.netxml")),
            "no access points: 2 networks without a fix (was the GPS on?)"},
        EmptyLogCase {"OnlyBluetoothAndCells", "drive.csv",
            kWigleHeader + wigleRow("tower", "GSM") + wigleRow("buds", "BLE") + wigleRow("5G", "NR") +
                wigleRow("watch", "BT"),
            "no access points: 2 cell towers and 2 Bluetooth devices left out"},
        EmptyLogCase {"CellsAndRowsWithoutAFix", "drive.csv",
            kWigleHeader + wigleRow("tower", "GSM") + wigleRow("home", "WIFI", "0", "0"),
            "no access points: 1 cell tower and 1 row without a fix left out"},
        EmptyLogCase {"NothingButTheHeader", "drive.csv", kWigleHeader, "no access points found"},
        EmptyLogCase {"KismetOfUtilityMetersOnly", "Kismet-20190423-10-00-00-1.kismet", kismetOfMetersOnly(),
            "no access points: 2 RTLAMR devices left out"}),
    CaseName());

// Logs as today's scanners write them, and as users join them, counted in
// the summary line: times that are no time, sections of their own columns.
TEST_F(ConvertLogs, CountsTheTimesItCannotRead)
{
    const std::string wigle = write("a.csv", readTestFile(testDataPath("wigle_epoch_zero_times.csv")));
    const std::string joined = write("b.csv", readTestFile(testDataPath("wigle_14_joined_to_16.csv")));
    const CommandRun run = convert({"--details", wigle, joined, "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Cutting at ". Wrote" keeps the summary alone, whatever files --details writes.
    EXPECT_EQ(run.out.substr(0, run.out.find(". Wrote")),
        "Converted 2 files: 7 access points taken, 0 lines skipped, 2 times not read");
}

// A log that fails after it has given access points cannot take them back:
// the whole run is dropped and nothing written.
TEST_F(ConvertLogs, FailureAfterRecordsDropsTheRun)
{
    const std::string good = write("good.csv", readTestFile(testDataPath("stumbler-tsv-wigle.csv")));
    // The first network has a BSSID and coordinates, so it gives an access point before the
    // second, unclosed wireless-network element breaks the parse when detection-run closes.
    const std::string broken = write("broken.netxml",
        "<?xml version=\"1.0\"?>\n<detection-run>\n<wireless-network type=\"infrastructure\">"
        "<BSSID>00:11:22:33:44:55</BSSID><gps-info><peak-lat>47.6</peak-lat><peak-lon>-122.3</peak-lon></gps-info>"
        "</wireless-network>\n<wireless-network></detection-run>\n");
    const CommandRun run = convert({good, broken, "-o", m_folder.string()});
    EXPECT_EQ(run.status, 1);
    // Nothing goes to standard output: the good file's records are dropped with the rest of the
    // run, unlike a refused file, which lets good files convert.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, broken + ":4:21: mismatched tag\n");
    EXPECT_FALSE(wroteOutput());
}

TEST_F(ConvertLogs, DamagedNs1KeepsTheWholeEntriesAndSaysWhereItBroke)
{
    const std::string whole = readTestFile(testDataPath("ns1_version12_walk.ns1"));
    // Cutting the last 10 bytes leaves the fourth entry incomplete; the three whole entries are
    // kept, and of these two have a fix and one is counted as without one.
    const std::string damaged = write("drive.ns1", whole.substr(0, whole.size() - 10));
    const CommandRun run = convert({damaged, "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, damaged + ": damaged after 3 of 4 access points (byte 640)\n");
    EXPECT_EQ(run.out,
        "Converted 1 file: 2 access points taken, 0 lines skipped, 1 access point without a fix left out" + wrote());
}

} // namespace
