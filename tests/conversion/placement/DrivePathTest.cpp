/*
 * Tests how DrivePathBuilder turns the timed fixes of records into a drive path. Fixes are ordered
 * by time and split into separate lines wherever one step spans more than five minutes or two
 * kilometres. Runs at one place collapse to one vertex, lines are simplified, and anything within
 * an excluded area is cut out. The helpers feed records through add and then build. The last two
 * tests check how a finished path is written as GeoJSON and KML.
 */
#include "conversion/builders/details/DetailedEarthDocumentBuilder.h"
#include "conversion/builders/details/GeoJsonBuilder.h"
#include "conversion/model/TextSink.h"
#include "conversion/placement/DrivePathBuilder.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

// Only the position and first-seen time are set; every other field keeps its default.
ApRecord fix(const char* latitude, const char* longitude, const char* time)
{
    ApRecord made;
    made.Latitude = latitude;
    made.Longitude = longitude;
    made.details.firstSeen = time;
    return made;
}

DrivePath pathOf(const std::vector<ApRecord>& records, const ExcludeList& excluded = {})
{
    DrivePathBuilder builder;
    for (const ApRecord& record : records)
        builder.add(record);
    // build takes the exclusions at the end, after every add.
    return builder.build(excluded);
}

// Each element of the path is one line, so this gives the vertex count of each line in order.
std::vector<std::size_t> lineLengths(const DrivePath& path)
{
    std::vector<std::size_t> lengths;
    for (const auto& line : path)
        lengths.push_back(line.size());
    return lengths;
}

// 0.017982 degrees of latitude are 1999.5 m; 0.017991 are 2000.5 m. The
// third point is off the line, which simplifying would otherwise straighten.
TEST(DrivePath, BreaksOnlyBeyondFiveMinutesOrTwoKilometres)
{
    // A step of exactly five minutes and one of 1999.5 m stay in a line, while 5:01 and 2000.5 m
    // break it. That gives lines of the first two fixes, the next three, and the last two.
    const DrivePath path = pathOf({fix("0", "0", "2024-05-01T12:00:00Z"), fix("0.001", "0", "2024-05-01T12:05:00Z"),
        fix("0.002", "0", "2024-05-01T12:10:01Z"), fix("0.003", "0", "2024-05-01T12:10:02Z"),
        fix("0.020982", "0.0001", "2024-05-01T12:10:03Z"), fix("0.038973", "0", "2024-05-01T12:10:04Z"),
        fix("0.039073", "0", "2024-05-01T12:10:05Z")});
    EXPECT_EQ(lineLengths(path), (std::vector<std::size_t> {2, 3, 2}));
    // The fix 1999.5 m on is kept as the middle line's last vertex, at its own latitude.
    EXPECT_EQ(path[1][2].latitude, 0.020982);
}

TEST(DrivePath, FollowsTimeNotTheOrderOfTheLog)
{
    // The log gives the fixes out of order; sorted by time they run 0, 0.001, 0.002 as one line.
    const DrivePath path = pathOf({fix("0.002", "0", "2024-05-01T12:00:02Z"), fix("0", "0", "2024-05-01T12:00:00Z"),
        fix("0.001", "0.001", "2024-05-01T12:00:01Z")});
    ASSERT_EQ(lineLengths(path), (std::vector<std::size_t> {3}));
    EXPECT_EQ(path[0][0].latitude, 0);
    EXPECT_EQ(path[0][2].latitude, 0.002);
}

// A scanner that stands still for ten minutes logs one place on and on:
// one point, and the line goes on when it drives off.
TEST(DrivePath, StandingStillIsOnePointAndNoGap)
{
    const DrivePath path = pathOf({fix("0", "0", "2024-05-01T12:00:00Z"), fix("0", "0", "2024-05-01T12:04:00Z"),
        fix("0", "0", "2024-05-01T12:08:00Z"), fix("0.001", "0", "2024-05-01T12:08:05Z")});
    // The three fixes at one place are eight minutes apart end to end, but no single step exceeds
    // five minutes. They become one vertex that joins the later fix, so the two form a single
    // line.
    EXPECT_EQ(lineLengths(path), (std::vector<std::size_t> {2}));
}

// A straight drive is drawn from its first fix to its last, a gap still
// breaks it, and fixes at one place between two gaps are one vertex, which
// draws no line.
TEST(DrivePath, StraightDrivesAreTheirEndsAndGapsStillBreak)
{
    DrivePathBuilder builder;
    for (const ApRecord& record : {fix("0", "0", "2024-05-01T12:00:00Z"), fix("0.001", "0", "2024-05-01T12:00:01Z"),
             fix("0.002", "0", "2024-05-01T12:00:02Z"), fix("0.003", "0", "2024-05-01T12:00:03Z"),
             fix("0.004", "0", "2024-05-01T12:06:00Z"), fix("0.004", "0", "2024-05-01T12:06:01Z"),
             fix("0.004", "0", "2024-05-01T12:06:02Z"), fix("0.005", "0", "2024-05-01T12:12:00Z"),
             fix("0.005", "0.001", "2024-05-01T12:12:01Z"), fix("0.005", "0.002", "2024-05-01T12:12:02Z")})
        builder.add(record);
    // Trace: four fixes one second apart straighten to their ends, 0 and 0.003. A gap of nearly
    // six minutes follows, and the three fixes at 0.004 form one vertex, which draws no line.
    // After a second gap, three fixes along longitude straighten to two. That is 4 + 3 = 7
    // vertices before simplifying and 2 + 2 = 4 after.
    const DrivePath path = builder.build({});
    ASSERT_EQ(lineLengths(path), (std::vector<std::size_t> {2, 2}));
    // What the benchmarks print: the lone vertex drew no line, so counts in
    // neither figure.
    EXPECT_EQ(builder.vertexCounts().beforeSimplifying, 7u);
    EXPECT_EQ(builder.vertexCounts().afterSimplifying, 4u);
    EXPECT_EQ(path[0][0].latitude, 0);
    EXPECT_EQ(path[0][1].latitude, 0.003);
    EXPECT_EQ(path[1][0].longitude, 0);
    EXPECT_EQ(path[1][1].longitude, 0.002);
}

TEST(DrivePath, RecordsWithoutATimeDrawNothing)
{
    DrivePathBuilder builder;
    builder.add(fix("0", "0", ""));
    builder.add(fix("0.001", "0", "2024-02-30T12:00:00Z"));
    // An empty time and an impossible date both count as no time, so nothing is placed and the
    // path is empty.
    EXPECT_FALSE(builder.hasTimes());
    EXPECT_TRUE(builder.build({}).empty());
}

// area:0.005,0,150 holds the fix at 0.005 and the step from 0.0035 to
// 0.0065 passes within 150 m of its centre without a fix in it.
TEST(DrivePath, LeavesOutWhatComesWithinAnExcludedArea)
{
    ExcludeList excluded;
    // addEntries returns its problems, so an empty result means both areas were accepted.
    ASSERT_TRUE(excluded.addEntries("area:0.005,0,150\narea:0.0200,0,150\n").empty());
    const DrivePath path =
        pathOf({fix("0", "0", "2024-05-01T12:00:00Z"), fix("0.001", "0", "2024-05-01T12:00:01Z"),
                   fix("0.005", "0", "2024-05-01T12:00:02Z"), fix("0.009", "0", "2024-05-01T12:00:03Z"),
                   fix("0.010", "0.0001", "2024-05-01T12:00:04Z"), fix("0.0185", "0", "2024-05-01T12:00:05Z"),
                   fix("0.0215", "0", "2024-05-01T12:00:06Z"), fix("0.0225", "0", "2024-05-01T12:00:07Z")},
            excluded);
    // The fix at 0.005 lies in the first area and is dropped, which ends the first line at 0.001.
    // The fixes 0.009, 0.010 and 0.0185 form the next line. The step from 0.0185 to 0.0215 crosses
    // the second area without a fix in it, so it breaks too, leaving 0.0215 and 0.0225.
    ASSERT_EQ(lineLengths(path), (std::vector<std::size_t> {2, 3, 2}));
    for (const auto& line : path) {
        for (const PathPoint& point : line) {
            EXPECT_FALSE(excluded.excludesPlace({point.latitude, point.longitude}));
        }
    }
}

// Points are given latitude first: one line of two vertices and one of three.
DrivePath twoLines() { return {{{-33.8617, 151.2108}, {-33.86, 151.21}}, {{1.5, -0.25}, {1.25, -0.5}, {1, -0.75}}}; }

TEST(DrivePathOutputs, GeoJsonHasALineStringFeaturePerLine)
{
    StringSink geoJson;
    GeoJsonBuilder builder(geoJson);
    builder.addPath(twoLines());
    builder.finish();
    // GeoJSON writes each point longitude first, with one Feature per line. Features are separated
    // by a comma and CRLF, and no comma follows the last.
    EXPECT_EQ(geoJson.text(),
        "{\"type\": \"FeatureCollection\", \"features\": [\r\n"
        "{\"type\": \"Feature\", \"geometry\": {\"type\": \"LineString\", \"coordinates\": "
        "[[151.2108, -33.8617], [151.21, -33.86]]}, \"properties\": {\"kind\": \"path\"}},\r\n"
        "{\"type\": \"Feature\", \"geometry\": {\"type\": \"LineString\", \"coordinates\": "
        "[[-0.25, 1.5], [-0.5, 1.25], [-0.75, 1]]}, \"properties\": {\"kind\": \"path\"}}\r\n"
        "]}");
}

TEST(DrivePathOutputs, KmlHasAFolderNamedPath)
{
    StringSink document;
    DetailedEarthDocumentBuilder builder("https://maps.example.net");
    builder.addPath(twoLines());
    builder.writeDocument(document);
    // KML also puts longitude before latitude, joins each pair with a comma and separates vertices
    // with spaces. The Path folder is expected to close the document.
    EXPECT_NE(
        document.text().find("  <Style id=\"path\">\r\n"
                             "    <LineStyle><color>ffb0501e</color><width>3</width></LineStyle>\r\n"
                             "  </Style>\r\n"
                             "  <Folder>\r\n"
                             "    <name>Path</name>\r\n"
                             "    <Placemark><styleUrl>#path</styleUrl><LineString><tessellate>1</tessellate>"
                             "<coordinates>151.2108,-33.8617 151.21,-33.86</coordinates></LineString></Placemark>\r\n"
                             "    <Placemark><styleUrl>#path</styleUrl><LineString><tessellate>1</tessellate>"
                             "<coordinates>-0.25,1.5 -0.5,1.25 -0.75,1</coordinates></LineString></Placemark>\r\n"
                             "  </Folder>\r\n"
                             "</Document>"),
        std::string::npos)
        << document.text();
}

} // namespace
