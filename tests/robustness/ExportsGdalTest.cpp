#include "tests/support/CaseName.h"
#include "tests/support/ConvertCommandRun.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

using namespace tarnivo;

// The exports as GDAL reads them (ogrinfo and ogr2ogr, from Debian's
// gdal-bin): map.gpx as GPX, one waypoint per access point and the drive
// path's points as a track; sightings.geojsonl as GeoJSONSeq, one feature
// per line, which ogr2ogr turns into vector tiles. The GPX is also checked
// by xmllint against the part of the GPX 1.1 schema that it uses
// (tests/data/schema/gpx11-subset.xsd), which refuses a longitude of 180:
// a log on the antimeridian must come out as -180.

namespace {

struct GdalExport : NamedCase {
    const char* fileName; // below tests/data
};

class ExportsInGdal : public testing::TestWithParam<GdalExport> {
protected:
    void SetUp() override
    {
        m_folder = scratchFolder().string();
        const CommandRun run =
            convert({"--export", "gpx,sightings", testDataPath(GetParam().fileName), "-o", m_folder});
        ASSERT_EQ(run.status, 0) << run.err;
        std::smatch taken;
        ASSERT_TRUE(std::regex_search(run.out, taken, std::regex("(\\d+) access points? taken"))) << run.out;
        m_accessPoints = std::stoi(taken.str(1));
    }

    std::string m_folder;
    int m_accessPoints = 0;
};

int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// "Feature Count: 12" of the layer, as ogrinfo gives it; -1 when it fails.
int featureCount(const std::string& file, const std::string& layer)
{
    const ShellRun read = runShellCommand("ogrinfo -ro -so '" + file + "' " + layer + " 2>&1");
    std::smatch count;
    if (read.status != 0 || !std::regex_search(read.out, count, std::regex("Feature Count: (\\d+)")))
        return -1;
    return std::stoi(count.str(1));
}

TEST_P(ExportsInGdal, ReadsTheGpxWaypointsAndTrackThatTheSchemaTakes)
{
    const std::string gpx = m_folder + "/map.gpx";
    const ShellRun valid = runShellCommand(
        "xmllint --noout --schema '" + testDataPath("schema/gpx11-subset.xsd") + "' '" + gpx + "' 2>&1");
    EXPECT_EQ(valid.status, 0) << valid.out;
    EXPECT_EQ(featureCount(gpx, "waypoints"), m_accessPoints);
    EXPECT_EQ(featureCount(gpx, "track_points"), countOf(readTestFile(gpx), "<trkpt "));
}

TEST_P(ExportsInGdal, ReadsOneSightingALineAndMakesTilesOfThem)
{
    const std::string sightings = m_folder + "/sightings.geojsonl";
    const ShellRun read = runShellCommand("ogrinfo -ro -so -al '" + sightings + "' 2>&1");
    EXPECT_NE(read.out.find("using driver `GeoJSONSeq' successful"), std::string::npos) << read.out;
    const int lines = countOf(readTestFile(sightings), "\r\n");
    EXPECT_GE(lines, m_accessPoints);
    EXPECT_EQ(featureCount(sightings, "sightings"), lines);

    const std::string tiles = m_folder + "/sightings.mbtiles";
    const ShellRun made =
        runShellCommand("ogr2ogr -f MBTiles '" + tiles + "' '" + sightings + "' -dsco MAXZOOM=12 2>&1");
    ASSERT_EQ(made.status, 0) << made.out;
    const ShellRun tileCount = runShellCommand("sqlite3 '" + tiles + "' 'SELECT count(*) > 0 FROM tiles' 2>&1");
    EXPECT_EQ(tileCount.out, "1\n");
}

INSTANTIATE_TEST_SUITE_P(Exports, ExportsInGdal,
    testing::Values(GdalExport {"Summary", "details_mixed_classes.kivel"},
        GdalExport {"HostileSsidsFourHemispheres", "hostile_ssids_four_hemispheres.kivel"},
        GdalExport {"Wigle", "wigle_14_joined_to_16.csv"}, GdalExport {"Netxml", "kis2kml-kismet.netxml"},
        GdalExport {"Ns1", "ns1_version12_walk.ns1"},
        GdalExport {"OnTheAntimeridian", "wigle_on_the_antimeridian.csv"}),
    CaseName());

} // namespace
