#include "tests/support/ConvertCommandRun.h"

#include "output/ExportFiles.h"
#include "output/OutputFiles.h"
#include "tests/support/CaseName.h"
#include "tests/support/KismetLogWriter.h"
#include "tests/support/KismetSampleLog.h"
#include "tests/support/PageText.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

using namespace tarnivo;

// Watch lists and exports through tarnivo-convert: what a watch list names
// is marked in every output that has room for a mark, and counted; what the
// exclude list names stays out, watched or not; the exports go into the
// same set as the map files, and leave the default pair as it was.

namespace {

// A drive north, 111 m a second, hearing one network for each kind of watch
// entry, two that no entry names and one both watched and excluded.
constexpr const char* kDrive =
    "WigleWifi-1.4,appRelease=2.26,model=Pixel,release=11,device=x,display=x,board=x,brand=x\n"
    "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,AccuracyMeters,Type\n"
    "00:11:22:33:44:55,Mine,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:00,6,-60,10.000,20,0,5,WIFI\n"
    "aa:bb:cc:dd:00:01,Office,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:01,6,-60,10.001,20,0,5,WIFI\n"
    "00:00:00:00:00:03,Home Net,[ESS],2024-05-01 12:00:02,1,-60,10.002,20,0,5,WIFI\n"
    "00:00:00:00:00:04,Front CAMERA,[WEP][ESS],2024-05-01 12:00:03,11,-60,10.003,20,0,5,WIFI\n"
    "00:00:00:00:00:05,Neighbour,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:05,36,-60,10.005,20,0,5,WIFI\n"
    "00:00:00:00:00:08,Kept,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:07,6,-60,10.007,20,0,5,WIFI\n"
    "00:00:00:00:00:09,Also kept,[ESS],2024-05-01 12:00:10,6,-60,10.010,20,0,5,WIFI\n"
    "00:00:00:00:00:0a,Tracker,[ESS],2024-05-01 12:00:12,6,-60,10.012,20,0,5,WIFI\n";

constexpr const char* kWatchList =
    "# what to spot\n"
    "00:11:22:33:44:55\n"
    "aa:bb:cc:dd\n"
    "ssid:Home Net\n"
    "ssid~cam\n"
    "ssid~TRACK\n"
    "area:10.005,20,50\n";

constexpr std::size_t kWatched = 5;

class WatchAndExport : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = scratchFolder();
        writeTestFile(path("drive.csv"), kDrive);
        writeTestFile(path("watch.txt"), kWatchList);
        writeTestFile(path("exclude.txt"), "ssid:Tracker\n");
    }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    std::string output(const std::string& name) const { return readTestFile(outputPath(path("out"), name)); }

    std::filesystem::path m_folder;
};

struct WatchMode : NamedCase {
    std::vector<std::string> options;
    const char* counts; // the summary line after "Converted 1 file: ", up to ". Wrote"
};

class WatchedInEveryOutput : public WatchAndExport, public testing::WithParamInterface<WatchMode> { };

TEST_P(WatchedInEveryOutput, MarksEachKindOfEntryAndLeavesOutWhatIsExcluded)
{
    std::vector<std::string> arguments = GetParam().options;
    arguments.insert(arguments.end(),
        {"--details", "--export", "wigle-csv,gpx,stats,sightings", "--watch", path("watch.txt"), "--exclude",
            path("exclude.txt"), path("drive.csv"), "-o", path("out")});
    const CommandRun run = convert(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find(". Wrote")), std::string("Converted 1 file: ") + GetParam().counts);

    EXPECT_EQ(occurrences(output("map.geojson"), "\"watched\": true"), kWatched);
    const std::string document = output("GoogleEarth.kml");
    EXPECT_EQ(occurrences(document, "<SimpleData name=\"watched\">true</SimpleData>"), kWatched);
    const std::size_t folder = document.find("<name>Watched</name>");
    ASSERT_NE(folder, std::string::npos) << document;
    EXPECT_EQ(
        occurrences(document.substr(folder, document.find("</Folder>", folder) - folder), "<Placemark>"), kWatched);
    EXPECT_EQ(occurrences(output("map.html"), "\"key\": \"watched\""), 1u);
    EXPECT_EQ(occurrences(output("map.gpx"), " watched</type>"), kWatched);
    EXPECT_NE(output("stats.json").find("\"access_points_watched\": 5,"), std::string::npos);
    EXPECT_EQ(occurrences(output("sightings.geojsonl"), "\"watched\": true"), kWatched);
    for (const char* file :
        {"map.html", "GoogleEarth.kml", "map.geojson", "wigle.csv", "map.gpx", "stats.json", "sightings.geojsonl"})
        EXPECT_EQ(output(file).find("Tracker"), std::string::npos) << file << " shows what is excluded";
}

INSTANTIATE_TEST_SUITE_P(Modes, WatchedInEveryOutput,
    testing::Values(
        WatchMode {"RecordByRecord", {}, "8 access points taken, 0 lines skipped, 1 access point excluded, 5 watched"},
        WatchMode {"OnePerAccessPoint", {"--one-per-ap"},
            "8 records, 8 access points, 0 lines skipped, 1 access point excluded, 5 watched"}),
    CaseName());

TEST_F(WatchAndExport, LeavesTheDefaultPairByteForByte)
{
    ASSERT_EQ(convert({path("drive.csv"), "-o", path("plain")}).status, 0);
    const CommandRun run = convert({"--watch", path("watch.txt"), "--export", "wigle-csv,gpx,stats,sightings",
        path("drive.csv"), "-o", path("out")});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* file : {kMapFileName, kEarthFileName})
        EXPECT_EQ(output(file), readTestFile(outputPath(path("plain"), file))) << file;
    for (const ExportFile& file : exportFiles())
        EXPECT_TRUE(std::filesystem::exists(outputPath(path("out"), file.fileName))) << file.fileName;
    // Tracker too, with nothing to exclude it.
    EXPECT_NE(run.out.find(", 6 watched. Wrote "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("GoogleEarth.kml, " + outputPath(path("out"), "wigle.csv")), std::string::npos) << run.out;
}

TEST_F(WatchAndExport, StopsAtABadWatchLineWritingNothing)
{
    writeTestFile(path("watch.txt"), "ssid~cam\naa:bb\n");
    const CommandRun run = convert({"--watch", path("watch.txt"), path("drive.csv"), "-o", path("out")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        path("watch.txt") +
            ":2: not a MAC, a MAC prefix of 3 to 5 octets, ssid:NAME, ssid~PATTERN or area:LAT,LON,METRES\n");
    EXPECT_FALSE(std::filesystem::exists(path("out")));
}

TEST_F(WatchAndExport, RefusesAnExportItDoesNotKnow)
{
    const CommandRun run = convert({"--export", "gpx,kml", path("drive.csv"), "-o", path("out")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
        "tarnivo-convert: --export needs wigle-csv, gpx, stats or sightings, not kml\n"
        "Usage: tarnivo-convert FILE... [-o DIR]\n");
}

// Where a log keeps each sighting apart from its access points, as Kismet's
// packets, those are the sightings, and the record that sums them up is
// none; merging records changes nothing of them. Each names its access
// point, though the log mixes the access points' packets.
TEST_F(WatchAndExport, TakesTheSightingsALogKeeps)
{
    const std::string log = path("Kismet-20231114-22-13-20-1.kismet");
    KismetTestLog mixed = kismetSampleLog(10);
    // Free Wi-Fi's first packet first, its second after the others'.
    std::rotate(mixed.packets.begin(), mixed.packets.begin() + 6, mixed.packets.begin() + 7);
    ASSERT_EQ(mixed.packets.front().transmac, kKismetOpenMac);
    writeTestFile(log, kismetTestLogBytes(mixed));
    for (const char* mode : {"--details", "--one-per-ap"}) {
        ASSERT_EQ(convert({mode, "--export", "sightings", log, "-o", path("out")}).status, 0);
        const std::string sightings = output("sightings.geojsonl");
        // The access points' packets with a fix: three, two and two.
        EXPECT_EQ(occurrences(sightings, "\r\n"), 7u) << mode; // each line ends, the last with the file
        EXPECT_EQ(occurrences(sightings, "\"signal_dbm\": -65, \"time\": \"2023-11-14T22:14:30Z\""), 1u) << sightings;
        EXPECT_EQ(occurrences(sightings, "\"name\": \"Free Wi-Fi\""), 2u) << sightings;
    }
}

// With records merged, a MAC is excluded or watched when any of its records
// is, its sightings before that record too; record by record, each sighting
// goes by its own record.
TEST_F(WatchAndExport, MarksAndLeavesOutSightingsAsTheirAccessPoints)
{
    writeTestFile(path("later.csv"),
        "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,AccuracyMeters,"
        "Type\n"
        "00:00:00:00:00:21,Plain,[ESS],2024-05-01 12:00:00,6,-60,10.020,20,0,5,WIFI\n"
        "00:00:00:00:00:22,Plain,[ESS],2024-05-01 12:00:01,6,-60,10.021,20,0,5,WIFI\n"
        "00:00:00:00:00:21,Tracker,[ESS],2024-05-01 12:00:02,6,-60,10.022,20,0,5,WIFI\n"
        "00:00:00:00:00:22,Front cam,[ESS],2024-05-01 12:00:03,6,-60,10.023,20,0,5,WIFI\n");
    const auto sightings = [&](const char* mode) {
        std::vector<std::string> arguments {"--export", "sightings", "--watch", path("watch.txt"), "--exclude",
            path("exclude.txt"), path("later.csv"), "-o", path("out")};
        if (*mode)
            arguments.insert(arguments.begin(), mode);
        EXPECT_EQ(convert(arguments).status, 0);
        return output("sightings.geojsonl");
    };
    const std::string merged = sightings("--one-per-ap");
    EXPECT_EQ(merged.find("00:00:00:00:00:21"), std::string::npos) << merged;
    EXPECT_EQ(occurrences(merged, "00:00:00:00:00:22"), 2u) << merged;
    EXPECT_EQ(occurrences(merged, "\"watched\": true}}"), 2u) << merged;
    EXPECT_EQ(occurrences(merged, "\r\n"), 2u) << merged;

    const std::string recordByRecord = sightings("");
    EXPECT_EQ(occurrences(recordByRecord, "00:00:00:00:00:21"), 1u) << recordByRecord;
    EXPECT_EQ(occurrences(recordByRecord, "\"watched\": true}}"), 1u) << recordByRecord;
}

// A file of the set that cannot be written fails the run, and every file
// written before stays as it was: a folder stands where each export goes.
class ExportFailing : public WatchAndExport, public testing::WithParamInterface<const char*> { };

TEST_P(ExportFailing, LeavesEveryEarlierFileAsItWas)
{
    ASSERT_EQ(convert({"--details", path("drive.csv"), "-o", path("out")}).status, 0);
    const std::string page = output("map.html");
    const std::string geoJson = output("map.geojson");
    std::filesystem::create_directories(outputPath(path("out"), GetParam()));
    const CommandRun run = convert({"--details", "--export", "wigle-csv,gpx,stats,sightings", "--one-per-ap",
        path("drive.csv"), "-o", path("out")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Could not write " + outputPath(path("out"), GetParam())), std::string::npos) << run.err;
    EXPECT_EQ(output("map.html"), page);
    EXPECT_EQ(output("map.geojson"), geoJson);
}

INSTANTIATE_TEST_SUITE_P(
    EachExport, ExportFailing, testing::Values("wigle.csv", "map.gpx", "stats.json", "sightings.geojsonl"));

// The figures of stats.json are the summary line's, and its counts by class
// add up to the access points that the detailed page holds.
TEST_F(WatchAndExport, StatsCountWhatTheSummaryAndThePageCount)
{
    const CommandRun run = convert({"--details", "--export", "stats", "--watch", path("watch.txt"), "--exclude",
        path("exclude.txt"), path("drive.csv"), testDataPath("wigle_14_joined_to_16.csv"), "-o", path("out")});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string stats = output("stats.json");
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(run.out, summary,
        std::regex(
            R"(: (\d+) access points taken, (\d+) lines? skipped.*, (\d+) access points? excluded, (\d+) watched)")))
        << run.out;
    EXPECT_NE(stats.find("{\"records_taken\": " + summary.str(1) + ", \"lines_skipped\": " + summary.str(2) + ","),
        std::string::npos)
        << stats;
    EXPECT_NE(stats.find("\"access_points_excluded\": " + summary.str(3) +
                  ", \"access_points_watched\": " + summary.str(4) + ","),
        std::string::npos)
        << stats;

    std::smatch shown;
    ASSERT_TRUE(std::regex_search(stats, shown, std::regex(R"("access_points_shown": (\d+))")));
    std::smatch page;
    const std::string map = output("map.html");
    ASSERT_TRUE(std::regex_search(map, page, std::regex(R"(\{"count": (\d+))")));
    EXPECT_EQ(shown.str(1), page.str(1));
    std::smatch byClass;
    ASSERT_TRUE(std::regex_search(stats, byClass, std::regex(R"("by_class": \{([^}]*)\})")));
    const std::string classes = byClass.str(1);
    std::size_t sum = 0;
    const std::regex count(R"(: (\d+))");
    for (auto it = std::sregex_iterator(classes.begin(), classes.end(), count); it != std::sregex_iterator(); ++it)
        sum += std::stoul((*it).str(1));
    EXPECT_EQ(std::to_string(sum), shown.str(1));
    EXPECT_EQ(occurrences(stats, "{\"file\": "), 2u);
}

} // namespace
