/*
 * Checks through the built program that `--exclude` and `--exclude-nomap` remove every named
 * access point from every output file in each mode. It also checks that merging and excluding
 * match one MAC written three ways. A list with a bad line or no file must stop the run before
 * anything is written. The `--place` cases choose where a merged access point lands in the
 * GeoJSON. Each test writes its inputs into a scratch folder, runs `convert` and reads the report
 * and the written files back.
 */
#include "tests/support/ConvertCommandRun.h"

#include "output/OutputFiles.h"
#include "tests/support/CaseName.h"
#include "tests/support/PageText.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

// The WiGLE 1.4 CSV head: a line about the app and device, then the column names.
constexpr const char* kWigleHead =
    "WigleWifi-1.4,appRelease=2.26,model=Pixel,release=11,device=x,display=x,board=x,brand=x\n"
    "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,AccuracyMeters,Type\n";

// A drive north, one fix a second, 111 m apart, through a home area around
// 10.005 (10.004 to 10.006 lie within 120 m of it), hearing a network that
// each kind of entry leaves out.
const std::string kDrive = std::string(kWigleHead) +
    "00:11:22:33:44:55,Mine,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:00,6,-60,10.000,20,0,5,WIFI\n"
    "aa:bb:cc:dd:00:01,Office,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:01,6,-60,10.001,20,0,5,WIFI\n"
    "00:00:00:00:00:03,Home Net,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:02,6,-60,10.002,20,0,5,WIFI\n"
    "00:00:00:00:00:04,Cafe_nomap,[ESS],2024-05-01 12:00:03,6,-60,10.003,20,0,5,WIFI\n"
    "00:00:00:00:00:05,Neighbour,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:04,6,-60,10.004,20,0,5,WIFI\n"
    "00:00:00:00:00:05,Neighbour,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:05,6,-60,10.005,20,0,5,WIFI\n"
    "00:00:00:00:00:06,Next door,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:06,6,-60,10.006,20,0,5,WIFI\n"
    "00:00:00:00:00:08,Kept,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:07,6,-60,10.007,20,0,5,WIFI\n"
    "00:00:00:00:00:08,Kept,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:08,6,-60,10.008,20,0,5,WIFI\n"
    "00:11:22:33:44:55,,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:09,6,-60,10.009,20,0,5,WIFI\n"
    "00:00:00:00:00:09,Also kept,[ESS],2024-05-01 12:00:10,6,-60,10.010,20,0,5,WIFI\n";

// Four kinds of entry plus a comment: a whole MAC, a four-octet prefix followed by a trailing
// comment, an SSID and an area given as latitude, longitude and metres.
constexpr const char* kExcludeList =
    "# my own devices\n"
    "00:11:22:33:44:55\n"
    "aa:bb:cc:dd  # the office's\n"
    "ssid:Home Net\n"
    "area:10.005,20,120\n";

struct ModeCase : NamedCase {
    std::vector<std::string> options;
    std::vector<std::string> files;
    // Of kDrive's 11 records, 8 fall to the list: Mine and the nameless record (by MAC), Office
    // (by prefix), Home Net (by SSID), Cafe_nomap and three in the area. With --one-per-ap that is
    // 6 of 8 access points.
    std::string counts; // the summary line after "Converted 1 file: ", up to ". Wrote"
    // Three records (Kept twice and Also kept) in record modes, two access points with
    // --one-per-ap.
    std::size_t kept; // markers on the map
    // LineString count in the KML: 0 without --details; with it, one stretch before the home area
    // and one after, so 2.
    std::size_t pathLines;
};

class ExcludedFromEveryOutput : public testing::TestWithParam<ModeCase> {
protected:
    void SetUp() override { m_folder = scratchFolder(); }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

TEST_P(ExcludedFromEveryOutput, LeavesNoTraceOfWhatItNames)
{
    writeTestFile(path("drive.csv"), kDrive);
    writeTestFile(path("exclude.txt"), kExcludeList);
    std::vector<std::string> arguments = GetParam().options;
    // The mode's options come first, then the exclusions, the log and the output folder.
    arguments.insert(
        arguments.end(), {"--exclude", path("exclude.txt"), "--exclude-nomap", path("drive.csv"), "-o", path("out")});
    std::filesystem::create_directory(path("out"));
    const CommandRun run = convert(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    // Cut at ". Wrote" so that the output paths after it do not enter the comparison.
    EXPECT_EQ(run.out.substr(0, run.out.find(". Wrote")), "Converted 1 file: " + GetParam().counts);
    for (const std::string& file : GetParam().files) {
        const std::string text = readTestFile(outputPath(path("out"), file));
        // Names, MACs, the prefix, the nomap suffix and the home area's latitudes; any of them in
        // any file means an excluded network left a trace.
        for (const char* trace : {"Mine", "00:11:22:33:44:55", "Office", "aa:bb:cc:dd", "Home", "nomap", "Cafe",
                 "Neighbour", "00:00:00:00:00:05", "Next", "10.004", "10.005", "10.006"})
            EXPECT_EQ(text.find(trace), std::string::npos) << file << " shows " << trace;
        // Checks the kept networks are present, so an empty or truncated file cannot pass the
        // absence checks above.
        EXPECT_NE(text.find("Kept"), std::string::npos) << file;
        EXPECT_NE(text.find("Also"), std::string::npos) << file;
    }
    const std::string document = readTestFile(outputPath(path("out"), "GoogleEarth.kml"));
    EXPECT_EQ(occurrences(document, "<Point>"), GetParam().kept);
    // The path runs up to the home area and on after it, never into it.
    EXPECT_EQ(occurrences(document, "<LineString>"), GetParam().pathLines);
}

// Record modes count each excluded record (8), one-per-ap modes each excluded access point (6);
// the GeoJSON is written only with --details.
INSTANTIATE_TEST_SUITE_P(Modes, ExcludedFromEveryOutput,
    testing::Values(ModeCase {"Default", {}, {"map.html", "GoogleEarth.kml"},
                        "11 access points taken, 0 lines skipped, 8 access points excluded", 3, 0},
        ModeCase {"Details", {"--details"}, {"map.html", "GoogleEarth.kml", "map.geojson"},
            "11 access points taken, 0 lines skipped, 8 access points excluded", 3, 2},
        ModeCase {"OnePerAp", {"--one-per-ap"}, {"map.html", "GoogleEarth.kml"},
            "11 records, 8 access points, 0 lines skipped, 6 access points excluded", 2, 0},
        ModeCase {"OnePerApWithDetails", {"--one-per-ap", "--details"}, {"map.html", "GoogleEarth.kml", "map.geojson"},
            "11 records, 8 access points, 0 lines skipped, 6 access points excluded", 2, 2}),
    CaseName());

class ExcludeAndPlace : public testing::Test {
protected:
    void SetUp() override { m_folder = scratchFolder(); }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

// One access point that a WiGLE log and a summary export spell in two ways:
// merging takes it as one, and one exclude line, in a third spelling, leaves
// both of its records out.
TEST_F(ExcludeAndPlace, MergingAndLeavingOutAgreeOnEverySpellingOfAMac)
{
    // The WiGLE log writes the MAC in lower case with colons.
    writeTestFile(path("drive.csv"),
        std::string(kWigleHead) +
            "00:0c:41:aa:bb:cc,Cafe,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:00,6,-60,10.000,20,0,5,WIFI\n");
    // The summary export writes the same MAC in capitals with dashes.
    writeTestFile(path("drive.kivel"),
        "# $Creator: Network Stumbler Version 0.4.0\n"
        "# $Format: wi-scan summary with extensions\n"
        "N 10.0001000\tE 20.0000000\t( Cafe )\tBSS\t( 00-0C-41-AA-BB-CC )\t12:00:05 (GMT)\t[ 30 79 49 ]\t# (  )\t"
        "0011\t00000040\t100\t540\t6\n");
    // A third spelling, with dots between groups of four hex digits, must match both records.
    writeTestFile(path("exclude.txt"), "000c.41aa.bbcc\n");
    std::filesystem::create_directory(path("out"));
    // Merging across the two spellings gives 2 records but 1 access point, and so a single
    // Placemark.
    const CommandRun merged = convert({"--one-per-ap", path("drive.csv"), path("drive.kivel"), "-o", path("out")});
    ASSERT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(merged.out.substr(0, merged.out.find(". Wrote")),
        "Converted 2 files: 2 records, 1 access point, 0 lines skipped");
    EXPECT_EQ(occurrences(readTestFile(outputPath(path("out"), "GoogleEarth.kml")), "<Placemark>"), 1u);

    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>> {{}, {"--one-per-ap"}}) {
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.end(),
            {"--exclude", path("exclude.txt"), path("drive.csv"), path("drive.kivel"), "-o", path("out")});
        const CommandRun excluded = convert(arguments);
        ASSERT_EQ(excluded.status, 0) << excluded.err;
        // Without --one-per-ap each of the two records counts as an excluded access point; merged
        // they count as one.
        EXPECT_NE(excluded.out.find(options.empty() ? ", 2 access points excluded." : ", 1 access point excluded."),
            std::string::npos)
            << excluded.out;
        EXPECT_EQ(occurrences(readTestFile(outputPath(path("out"), "GoogleEarth.kml")), "<Placemark>"), 0u);
    }
}

// A list that cannot be read in full would let through what it names.
TEST_F(ExcludeAndPlace, ListWithALineThatIsNoEntryWritesNothing)
{
    writeTestFile(path("drive.csv"), kDrive);
    // "00:11:22" is a valid three-octet prefix; "00:11" has too few octets and "area:1,2" lacks
    // metres. Both bad lines are reported, so the whole list is read before the run fails.
    writeTestFile(path("exclude.txt"), "00:11:22\n00:11\narea:1,2\n");
    const CommandRun run = convert({"--exclude", path("exclude.txt"), path("drive.csv"), "-o", m_folder.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
        path("exclude.txt") + ":2: not a MAC, a MAC prefix of 3 to 5 octets, ssid:NAME or area:LAT,LON,METRES\n" +
            path("exclude.txt") +
            ":3: area is not area:LAT,LON,METRES with LAT from -90 to 90, LON from -180 to 180 and METRES above 0\n");
    // The output folder is the scratch folder itself, so the absence of map.html shows that
    // nothing was written.
    EXPECT_FALSE(std::filesystem::exists(path("map.html")));
}

TEST_F(ExcludeAndPlace, UnreadableListWritesNothing)
{
    writeTestFile(path("drive.csv"), kDrive);
    // A missing list stops the run just as a bad line does, before any output.
    const CommandRun run = convert({"--exclude", path("absent.txt"), path("drive.csv"), "-o", m_folder.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tarnivo-convert: cannot read " + path("absent.txt") + ": No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists(path("map.html")));
}

// Two sightings 10 dB apart, 0.011 degrees of latitude (1223 m) apart; the
// WiGLE log gives no SNR, so the snr rule keeps the first. A second access
// point with a locally administered MAC has no maker.
const std::string kTwoSightings = std::string(kWigleHead) +
    "00:00:0c:00:00:01,Placed,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:00,6,-50,10.000,20.000,0,5,WIFI\n"
    "00:00:0c:00:00:01,Placed,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:09,6,-40,10.011,20.000,0,5,WIFI\n"
    "da:a1:19:00:00:01,Phone,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:10,6,-70,10.012,20.000,0,5,WIFI\n";

struct PlaceCase : NamedCase {
    std::vector<std::string> place;
    // Matched as a substring of the GeoJSON, so one case can check just the coordinates.
    std::string placed; // the GeoJSON's facts from the coordinates to the spread
};

class PlaceRule : public ExcludeAndPlace, public testing::WithParamInterface<PlaceCase> { };

TEST_P(PlaceRule, PlacesAndTellsTheSightings)
{
    writeTestFile(path("drive.csv"), kTwoSightings);
    std::vector<std::string> arguments = {"--one-per-ap", "--details", path("drive.csv"), "-o", m_folder.string()};
    // The --place options go after -o; the cases rely on the program taking options in any
    // position.
    arguments.insert(arguments.end(), GetParam().place.begin(), GetParam().place.end());
    const CommandRun run = convert(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string geoJson = readTestFile(path("map.geojson"));
    EXPECT_NE(geoJson.find(GetParam().placed), std::string::npos) << geoJson;
    // A locally administered MAC gets random_mac true, and "class" follows it directly, with no
    // vendor field between.
    EXPECT_NE(geoJson.find("\"mac\": \"da:a1:19:00:00:01\", \"random_mac\": true, \"class\""), std::string::npos)
        << geoJson;
}

// Power weighting: -40 dBm is 10 times the power of -50, so the latitude is (10.000 + 10 × 10.011)
// / 11 = 10.010. The spread is the distance to the farther sighting: 0.010° ≈ 1112 m, or 0.011° ≈
// 1223 m when snr keeps the first sighting. The Strongest and Snr cases print a sighting's own
// coordinates at the log's precision.
INSTANTIATE_TEST_SUITE_P(Rules, PlaceRule,
    testing::Values(PlaceCase {"PowerByDefault", {},
                        "\"coordinates\": [20.0000000, 10.0100000]}, \"properties\": {\"name\": \"Placed\", \"mac\": "
                        "\"00:00:0c:00:00:01\", \"vendor\": \"Cisco Systems, Inc\", \"class\": \"wpa2\", "
                        "\"encryption\": \"WPA2\", \"channel\": 6, \"signal_dbm\": -40, \"first_seen\": "
                        "\"2024-05-01T12:00:00Z\", \"last_seen\": \"2024-05-01T12:00:09Z\", \"sightings\": 2, "
                        "\"spread_m\": 1112.0"},
        PlaceCase {"Power", {"--place", "power"}, "\"coordinates\": [20.0000000, 10.0100000]}"},
        PlaceCase {"Strongest", {"--place", "strongest"},
            "\"coordinates\": [20.000, 10.011]}, \"properties\": {\"name\": \"Placed\""},
        PlaceCase {"Snr", {"--place", "snr"},
            "\"coordinates\": [20.000, 10.000]}, \"properties\": {\"name\": \"Placed\", \"mac\": "
            "\"00:00:0c:00:00:01\", \"vendor\": \"Cisco Systems, Inc\", \"class\": \"wpa2\", \"encryption\": "
            "\"WPA2\", \"channel\": 6, \"signal_dbm\": -50, \"first_seen\": \"2024-05-01T12:00:00Z\", "
            "\"last_seen\": \"2024-05-01T12:00:09Z\", \"sightings\": 2, \"spread_m\": 1223.1"}),
    CaseName());

} // namespace
