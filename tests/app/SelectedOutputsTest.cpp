#include "tests/support/ConvertCommandRun.h"

#include "output/OutputFiles.h"
#include "tests/support/CaseName.h"
#include "tests/support/PageText.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

// Counts the occurrences of part in text.
// A written file's text less the one CR LF that ends every file.
std::string textOfFile(const std::string& path)
{
    const std::string written = readTestFile(path);
    EXPECT_EQ(written.substr(written.size() < 2 ? 0 : written.size() - 2), "\r\n") << path;
    return written.substr(0, written.size() < 2 ? 0 : written.size() - 2);
}

class SelectedOutputs : public testing::Test {
protected:
    void SetUp() override { m_folder = scratchFolder(); }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    bool wroteAnything() const { return !std::filesystem::is_empty(m_folder); }

    std::filesystem::path m_folder;
};

// The files that tarnivo-convert writes are the builders' texts as the
// golden files hold them, each ended by one CR LF.
TEST_F(SelectedOutputs, DetailsWritesThePageTheDocumentAndGeoJson)
{
    const CommandRun run = convert({"--details", testDataPath("details_mixed_classes.kivel"), "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
        "Converted 1 file: 8 access points taken, 0 lines skipped. Wrote " + path("map.html") + ", " +
            path("GoogleEarth.kml") + " and " + path("map.geojson") + "\n");
    expectMatchesGolden(textOfFile(path("map.html")), "details_mixed_classes.details.map.html");
    expectMatchesGolden(textOfFile(path("GoogleEarth.kml")), "details_mixed_classes.details.kml");
    expectMatchesGolden(textOfFile(path("map.geojson")), "details_mixed_classes.details.geojson");
}

// Without the options nothing changes: the same bytes as ever.
TEST_F(SelectedOutputs, DefaultOutputsStayByteForByte)
{
    for (const std::string name : {"gpsbabel-netstumbler", "mixed_hemispheres"}) {
        const CommandRun run = convert({testDataPath(name + ".kivel"), "-o", m_folder.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        expectMatchesGolden(textOfFile(path("map.html")), name + ".map.html");
        expectMatchesGolden(textOfFile(path("GoogleEarth.kml")), name + ".kml");
        EXPECT_FALSE(std::filesystem::exists(path("map.geojson")));
    }
}

TEST_F(SelectedOutputs, OnePerApMergesAcrossRecordsAndFiles)
{
    const std::string mixed = testDataPath("details_mixed_classes.kivel");
    const CommandRun run = convert({"--one-per-ap", mixed, mixed, "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
        "Converted 2 files: 16 records, 7 access points, 0 lines skipped. Wrote " + path("map.html") + " and " +
            path("GoogleEarth.kml") + "\n");
    const std::string page = readTestFile(path("map.html"));
    EXPECT_EQ(occurrences(page, "new GMarker("), 7u);
    EXPECT_EQ(occurrences(readTestFile(path("GoogleEarth.kml")), "<Placemark>"), 7u);
    // The map is centred on the first access point, where its sightings'
    // received power places it: a hair from its stronger one (-59 dBm at
    // 47.6062100, -122.3320700; -70 dBm at 47.6062095, -122.3320708).
    EXPECT_NE(page.find("map.centerAndZoom(new GPoint(-122.3320701, 47.6062100), 3);"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path("map.geojson")));
}

// Every MAC of this export is its own: the outputs are the default ones.
TEST_F(SelectedOutputs, OnePerApWithoutRepeatsMergesNothing)
{
    const CommandRun run =
        convert({"--one-per-ap", testDataPath("gpsbabel-netstumbler.kivel"), "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
        "Converted 1 file: 37 records, 37 access points, 0 lines skipped. Wrote " + path("map.html") + " and " +
            path("GoogleEarth.kml") + "\n");
    expectMatchesGolden(textOfFile(path("map.html")), "gpsbabel-netstumbler.map.html");
    expectMatchesGolden(textOfFile(path("GoogleEarth.kml")), "gpsbabel-netstumbler.kml");
}

TEST_F(SelectedOutputs, OnePerApWithDetailsKeepsTheBestSnr)
{
    const CommandRun run = convert({"--details", "--one-per-ap", "--place", "snr",
        testDataPath("details_mixed_classes.kivel"), "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(": 8 records, 7 access points, "), std::string::npos) << run.out;
    const std::string geoJson = readTestFile(path("map.geojson"));
    EXPECT_EQ(occurrences(geoJson, "\"type\": \"Feature\""), 7u);
    EXPECT_EQ(occurrences(geoJson, "\"Pike Market\""), 1u);
    EXPECT_NE(geoJson.find("\"snr_db\": 41"), std::string::npos);
    EXPECT_LT(geoJson.find("\"snr_db\": 41"), geoJson.find("hhonors"));
}

// A summary export of the WiGLE fixture's GUEST access point, its MAC in
// capitals where WiGLE writes small letters, with an SNR that makes it the
// access point's best record.
const std::string kGuestInCapitals =
    "# $Creator: Network Stumbler Version 0.4.0\n"
    "# $Format: wi-scan summary with extensions\n"
    "N 14.6530698\tE 121.0465376\t( GUEST )\tBSS\t( C4:7D:4F:38:DA:E1 )\t16:00:00 (GMT)\t[ 30 79 49 ]\t# (  )\t"
    "0011\t00000040\t100\t540\t6\n";

TEST_F(SelectedOutputs, OnePerApMergesAMacWrittenInEitherCaseAcrossFormats)
{
    const std::string summary = path("capitals.kivel");
    writeTestFile(summary, kGuestInCapitals);
    const std::string output = path("out");
    std::filesystem::create_directory(output);
    const CommandRun run = convert({"--one-per-ap", testDataPath("stumbler-tsv-wigle.csv"), summary, "-o", output});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The WiGLE log sees Thomson44BE50 twice; GUEST is in both files.
    EXPECT_EQ(run.out,
        "Converted 2 files: 14 records, 12 access points, 0 lines skipped, 14 cell towers left out. Wrote " +
            outputPath(output, "map.html") + " and " + outputPath(output, "GoogleEarth.kml") + "\n");
    EXPECT_EQ(occurrences(readTestFile(outputPath(output, "map.html")), "new GMarker("), 12u);
    // The record kept is the summary's, for its SNR.
    const std::string document = readTestFile(outputPath(output, "GoogleEarth.kml"));
    EXPECT_EQ(document.find("c4:7d:4f:38:da:e1"), std::string::npos);
    EXPECT_EQ(occurrences(document, "MAC: C4:7D:4F:38:DA:E1 "), 1u);
}

struct LogDetailsCase : NamedCase {
    const char* file;
    std::string counts; // what the report tells between "Converted 1 file: " and ". Wrote"
};

class LogDetails : public SelectedOutputs, public testing::WithParamInterface<LogDetailsCase> { };

// WiGLE and netxml logs name the kind of encryption, so their access points
// fall into the finer classes; the GeoJSON, whole, shows each one's class:
// ad-hoc, wpa (WPA with WPA2 too), wep and unknown in the WiGLE log, ad-hoc,
// wpa and a hidden WEP network in the netxml.
TEST_P(LogDetails, GivesTheFinerClasses)
{
    const LogDetailsCase& c = GetParam();
    const CommandRun run = convert({"--details", testDataPath(c.file), "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
        "Converted 1 file: " + c.counts + ". Wrote " + path("map.html") + ", " + path("GoogleEarth.kml") + " and " +
            path("map.geojson") + "\n");
    expectMatchesGolden(
        textOfFile(path("map.geojson")), std::filesystem::path(c.file).stem().string() + ".details.geojson");
}

INSTANTIATE_TEST_SUITE_P(Logs, LogDetails,
    testing::Values(LogDetailsCase {"Wigle", "stumbler-tsv-wigle.csv",
                        "13 access points taken, 0 lines skipped, 14 cell towers left out"},
        LogDetailsCase {"Netxml", "kis2kml-kismet.netxml",
            "3 access points taken, 0 lines skipped, no path: no record has a UTC time"},
        LogDetailsCase {
            "MarauderUnpaddedTimes", "marauder_unpadded_times.csv", "4 access points taken, 0 lines skipped"},
        LogDetailsCase {"WigleEpochZeroTimes", "wigle_epoch_zero_times.csv",
            "4 access points taken, 0 lines skipped, 2 times not read"},
        LogDetailsCase {"Wigle14JoinedTo16", "wigle_14_joined_to_16.csv", "3 access points taken, 0 lines skipped"}),
    CaseName());

// The WiGLE app writes 1970 for a sighting it has no time for: that is no
// sighting's time, so it neither comes first nor stretches the span.
TEST_F(SelectedOutputs, OnePerApKeepsTheTimesOfRealSightings)
{
    const CommandRun run =
        convert({"--one-per-ap", "--details", testDataPath("wigle_epoch_zero_times.csv"), "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string geoJson = readTestFile(path("map.geojson"));
    EXPECT_NE(geoJson.find("\"sightings\": 3"), std::string::npos) << geoJson;
    EXPECT_NE(geoJson.find("\"first_seen\": \"2026-03-14T09:12:01Z\", \"last_seen\": \"2026-03-14T09:12:07Z\""),
        std::string::npos)
        << geoJson;
    EXPECT_EQ(geoJson.find("1970"), std::string::npos);
}

TEST_F(SelectedOutputs, UnreadableFileWritesNothing)
{
    const CommandRun run = convert(
        {"--details", testDataPath("details_mixed_classes.kivel"), path("missing.kivel"), "-o", m_folder.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarnivo-convert: cannot read " + path("missing.kivel") + ": No such file or directory\n");
    EXPECT_FALSE(wroteAnything());
}

TEST_F(SelectedOutputs, UnwritableFolderWritesNothing)
{
    // A folder in the page's place cannot be replaced.
    std::filesystem::create_directories(m_folder / "map.html" / "kept");
    const CommandRun run = convert({"--details", testDataPath("details_mixed_classes.kivel"), "-o", m_folder.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    const std::string page = (m_folder / "map.html").string();
    EXPECT_EQ(run.err.rfind("tarnivo-convert: Could not write " + page + ": ", 0), 0u) << run.err;
    EXPECT_FALSE(std::filesystem::exists(m_folder / "GoogleEarth.kml"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "map.geojson"));
}

} // namespace
