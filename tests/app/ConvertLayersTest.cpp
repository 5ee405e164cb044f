#include "tests/support/ConvertCommandRun.h"

#include "tests/support/PageText.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

// wigle_every_layer.csv: two access points, three Bluetooth devices (one of
// them at an access point's address) and two cell towers, a row each.
class ConvertLayers : public testing::Test {
protected:
    void SetUp() override { m_folder = scratchFolder(); }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    CommandRun convertLog(std::vector<std::string> options)
    {
        options.insert(options.end(), {testDataPath("wigle_every_layer.csv"), "-o", m_folder.string()});
        return convert(options);
    }

    std::filesystem::path m_folder;
};

TEST_F(ConvertLayers, SummaryCountsEachLayerAskedFor)
{
    struct Case {
        std::vector<std::string> options;
        std::string taken;
    };
    const Case cases[] = {
        {{}, "2 access points taken, 0 lines skipped, 3 Bluetooth devices and 2 cell towers left out"},
        {{"--layers", "wifi"},
            "2 access points taken, 0 lines skipped, 3 Bluetooth devices and 2 cell towers left out"},
        {{"--layers", "wifi,bluetooth,cell"},
            "2 access points, 3 Bluetooth devices, 2 cell towers taken, 0 lines skipped"},
        {{"--layers", "cell,bluetooth"},
            "3 Bluetooth devices, 2 cell towers taken, 0 lines skipped, 2 Wi-Fi networks left out"},
        {{"--layers", "wifi,bluetooth", "--one-per-ap"},
            "5 records, 2 access points, 3 Bluetooth devices, 0 lines skipped, 2 cell towers left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.options));
        const CommandRun run = convertLog(c.options);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.substr(0, run.out.find(". Wrote ")), "Converted 1 file: " + c.taken);
    }
}

// Whole outputs with every layer, as reviewed: the default document's and
// the detailed one's folder per layer, and the GeoJSON's layer property.
TEST_F(ConvertLayers, EveryLayerGivesTheReviewedOutputs)
{
    ASSERT_EQ(convertLog({"--layers", "wifi,bluetooth,cell"}).status, 0);
    expectMatchesGolden(readTestFile(path("GoogleEarth.kml")), "wigle_every_layer.kml");
    ASSERT_EQ(convertLog({"--layers", "wifi,bluetooth,cell", "--details"}).status, 0);
    expectMatchesGolden(readTestFile(path("GoogleEarth.kml")), "wigle_every_layer.details.kml");
    expectMatchesGolden(readTestFile(path("map.geojson")), "wigle_every_layer.geojson");
}

// Every sighting names its layer; with records merged, an access point
// left out by its place takes none of the sightings of the Bluetooth
// device at its address with it.
TEST_F(ConvertLayers, SightingsNameTheirLayerAndKeepLayersApart)
{
    ASSERT_EQ(convertLog({"--layers", "wifi,bluetooth,cell", "--export", "sightings"}).status, 0);
    expectMatchesGolden(readTestFile(path("sightings.geojsonl")), "wigle_every_layer.sightings.geojsonl");

    writeTestFile(path("exclude.txt"), "area:47.62050,-122.34930,20\n");
    const CommandRun merged = convertLog(
        {"--layers", "wifi,bluetooth", "--one-per-ap", "--exclude", path("exclude.txt"), "--export", "sightings"});
    ASSERT_EQ(merged.status, 0) << merged.err;
    const std::string sightings = readTestFile(path("sightings.geojsonl"));
    EXPECT_EQ(occurrences(sightings, "00:0c:41:82:b2:55"), 1u) << sightings;
    EXPECT_EQ(occurrences(sightings, "\"layer\": \"bluetooth\", \"mac\": \"00:0c:41:82:b2:55\""), 1u) << sightings;
}

// The default page has no notion of layers: Wi-Fi alone, whatever is asked.
TEST_F(ConvertLayers, DefaultPageShowsWifiAlone)
{
    ASSERT_EQ(convertLog({"--layers", "wifi,bluetooth,cell"}).status, 0);
    const std::string withLayers = readTestFile(path("map.html"));
    ASSERT_EQ(convertLog({}).status, 0);
    EXPECT_EQ(withLayers, readTestFile(path("map.html")));
    EXPECT_EQ(occurrences(readTestFile(path("GoogleEarth.kml")), "<Placemark>"), 2u);
}

// The detailed page lists each layer's class after the access points',
// with its layer, and only for the layers asked for.
TEST_F(ConvertLayers, DetailedPageNamesTheClassesOfTheLayersAskedFor)
{
    ASSERT_EQ(convertLog({"--layers", "wifi,cell", "--details"}).status, 0);
    const std::string page = readTestFile(path("map.html"));
    EXPECT_NE(
        page.find("[\"hidden\", \"Hidden\", \"wifi\"], [\"cell\", \"Cell tower\", \"cell\"]],"), std::string::npos);
    EXPECT_EQ(page.find("\"bluetooth\""), std::string::npos);
    EXPECT_NE(page.find("\"310410_56967_4118917\""), std::string::npos);
}

// The exports sort each record by its layer's class: a Bluetooth device is
// no hidden network, a cell tower no access point of unknown security; the
// WiGLE CSV export holds Wi-Fi alone, as its rows say WIFI.
TEST_F(ConvertLayers, ExportsClassEachRecordByItsLayer)
{
    ASSERT_EQ(convertLog({"--layers", "wifi,bluetooth,cell", "--export", "gpx,stats,wigle-csv"}).status, 0);
    const std::string gpx = readTestFile(path("map.gpx"));
    EXPECT_NE(gpx.find("<name>Unnamed device</name><desc>Bluetooth device, MAC f0:18:98:05:e9:14</desc>"
                       "<type>bluetooth</type>"),
        std::string::npos)
        << gpx;
    EXPECT_NE(gpx.find("<name>AT&amp;T</name><desc>Cell tower, cell key 310410_56967_4118917</desc><type>cell</type>"),
        std::string::npos)
        << gpx;
    const std::string stats = readTestFile(path("stats.json"));
    EXPECT_NE(stats.find("\"by_class\": {\"bluetooth\": 3, \"cell\": 2, \"open\": 1, \"wpa2\": 1}"), std::string::npos)
        << stats;
    EXPECT_EQ(occurrences(readTestFile(path("wigle.csv")), ",WIFI"), 2u);
}

} // namespace
