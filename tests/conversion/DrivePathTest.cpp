/*
 * Tests the drive path and the times it rests on. DrivePathBuilder takes records one at a time,
 * orders them by their first-seen time, and build splits them into lines on long gaps in time or
 * distance, merges a place logged over and over into one point, and leaves out what an ExcludeList
 * covers. The logged-time functions are checked for which texts and civil times they accept and
 * for round trips. The GeoJSON and detailed Earth builders are checked on the exact text they
 * write for a fixed two-line path.
 */
#include "conversion/DetailedEarthDocumentBuilder.h"
#include "conversion/DrivePathBuilder.h"
#include "conversion/GeoJsonBuilder.h"
#include "conversion/LoggedTime.h"
#include "conversion/TextSink.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

// Only the position and first-seen time are set; they are all the path reads from a record.
ApRecord fix(const char* latitude, const char* longitude, const char* time)
{
    ApRecord made;
    made.Latitude = latitude;
    made.Longitude = longitude;
    made.details.firstSeen = time;
    return made;
}

// No exclusions unless given.
DrivePath pathOf(const std::vector<ApRecord>& records, const ExcludeList& excluded = {})
{
    DrivePathBuilder builder;
    for (const ApRecord& record : records)
        builder.add(record);
    return builder.build(excluded);
}

// Reduces a path to its points per line, so a split can be checked in one comparison.
std::vector<std::size_t> lineLengths(const DrivePath& path)
{
    std::vector<std::size_t> lengths;
    for (const auto& line : path)
        lengths.push_back(line.size());
    return lengths;
}

// 0.017982 degrees of latitude are 1999.5 m; 0.017991 are 2000.5 m.
TEST(DrivePath, BreaksOnlyBeyondFiveMinutesOrTwoKilometres)
{
    // Exactly 5:00 apart does not break, 5:01 does: {0, 0.001}. Then 0.003→0.020982 is 1999.5 m
    // and stays, 0.020982→0.038973 is 2000.5 m and breaks: {0.002, 0.003, 0.020982}, {0.038973,
    // 0.039073}.
    const DrivePath path = pathOf({fix("0", "0", "2024-05-01T12:00:00Z"), fix("0.001", "0", "2024-05-01T12:05:00Z"),
        fix("0.002", "0", "2024-05-01T12:10:01Z"), fix("0.003", "0", "2024-05-01T12:10:02Z"),
        fix("0.020982", "0", "2024-05-01T12:10:03Z"), fix("0.038973", "0", "2024-05-01T12:10:04Z"),
        fix("0.039073", "0", "2024-05-01T12:10:05Z")});
    EXPECT_EQ(lineLengths(path), (std::vector<std::size_t> {2, 3, 2}));
    EXPECT_EQ(path[1][2].latitude, 0.020982);
}

TEST(DrivePath, FollowsTimeNotTheOrderOfTheLog)
{
    // Logged out of order, the line still runs 0, 0.001, 0.002 by time.
    const DrivePath path = pathOf({fix("0.002", "0", "2024-05-01T12:00:02Z"), fix("0", "0", "2024-05-01T12:00:00Z"),
        fix("0.001", "0", "2024-05-01T12:00:01Z")});
    ASSERT_EQ(lineLengths(path), (std::vector<std::size_t> {3}));
    EXPECT_EQ(path[0][0].latitude, 0);
    EXPECT_EQ(path[0][2].latitude, 0.002);
}

// A scanner that stands still for ten minutes logs one place on and on:
// one point, and the line goes on when it drives off.
TEST(DrivePath, StandingStillIsOnePointAndNoGap)
{
    // Three sightings at 0,0 become one point, and the step to 0.001 five seconds after the last
    // of them is not taken as an eight-minute gap.
    const DrivePath path = pathOf({fix("0", "0", "2024-05-01T12:00:00Z"), fix("0", "0", "2024-05-01T12:04:00Z"),
        fix("0", "0", "2024-05-01T12:08:00Z"), fix("0.001", "0", "2024-05-01T12:08:05Z")});
    EXPECT_EQ(lineLengths(path), (std::vector<std::size_t> {2}));
}

TEST(DrivePath, RecordsWithoutATimeDrawNothing)
{
    DrivePathBuilder builder;
    // Neither an empty time nor 30 February can be read, so no record has a time and the path is
    // empty.
    builder.add(fix("0", "0", ""));
    builder.add(fix("0.001", "0", "2024-02-30T12:00:00Z"));
    EXPECT_FALSE(builder.hasTimes());
    EXPECT_TRUE(builder.build({}).empty());
}

// area:0.005,0,150 holds the fix at 0.005 and the step from 0.0035 to
// 0.0065 passes within 150 m of its centre without a fix in it.
TEST(DrivePath, LeavesOutWhatComesWithinAnExcludedArea)
{
    ExcludeList excluded;
    ASSERT_TRUE(excluded.addEntries("area:0.005,0,150\narea:0.0200,0,150\n").empty());
    // 0.005 lies in the first area, so the steps to and from it drop: {0, 0.001}. 0.0185 and
    // 0.0215 are each about 167 m from 0.0200, outside that area, but the step between them
    // crosses its centre and breaks the line: {0.009, 0.010, 0.0185}, {0.0215, 0.0225}.
    const DrivePath path =
        pathOf({fix("0", "0", "2024-05-01T12:00:00Z"), fix("0.001", "0", "2024-05-01T12:00:01Z"),
                   fix("0.005", "0", "2024-05-01T12:00:02Z"), fix("0.009", "0", "2024-05-01T12:00:03Z"),
                   fix("0.010", "0", "2024-05-01T12:00:04Z"), fix("0.0185", "0", "2024-05-01T12:00:05Z"),
                   fix("0.0215", "0", "2024-05-01T12:00:06Z"), fix("0.0225", "0", "2024-05-01T12:00:07Z")},
            excluded);
    ASSERT_EQ(lineLengths(path), (std::vector<std::size_t> {2, 3, 2}));
    // No point kept lies in either area.
    for (const auto& line : path) {
        for (const PathPoint& point : line) {
            EXPECT_FALSE(excluded.excludesPlace({point.latitude, point.longitude}));
        }
    }
}

// seconds is empty where the text must be refused; zone is checked only when it is set.
struct TimeCase : NamedCase {
    const char* text;
    std::optional<std::int64_t> seconds;
    TimeZone zone;
};

class LoggedTime : public testing::TestWithParam<TimeCase> { };

// For a readable text, the zone reads back and formatting its seconds in that zone gives the same
// text.
TEST_P(LoggedTime, ReadsOnlyRealTimes)
{
    EXPECT_EQ(secondsOfLoggedTime(GetParam().text), GetParam().seconds);
    if (GetParam().seconds) {
        EXPECT_EQ(zoneOfLoggedTime(GetParam().text), GetParam().zone);
        EXPECT_EQ(loggedTimeText(*GetParam().seconds, GetParam().zone), GetParam().text);
    }
}

// Negative seconds before 1970 are read; a time with no zone mark reads as LoggerLocal, and a
// space for "T" or an offset such as "+01" is refused.
INSTANTIATE_TEST_SUITE_P(Texts, LoggedTime,
    testing::Values(TimeCase {"Epoch", "1970-01-01T00:00:00Z", 0, TimeZone::Utc},
        TimeCase {"Export", "2004-06-17T03:27:22Z", 1087442842, TimeZone::Utc},
        TimeCase {"LeapDay", "2024-02-29T23:59:59Z", 1709251199, TimeZone::Utc},
        TimeCase {"BeforeEpoch", "1969-12-31T23:59:59Z", -1, TimeZone::Utc},
        // A logger's local time counts as if it were UTC.
        TimeCase {"LoggerLocal", "2016-12-12T13:17:58", 1481548678, TimeZone::LoggerLocal},
        TimeCase {"NoLeapDay", "2023-02-29T00:00:00Z", {}, TimeZone::Utc},
        TimeCase {"Month13", "2024-13-01T00:00:00Z", {}, TimeZone::Utc},
        TimeCase {"Hour24", "2024-01-01T24:00:00Z", {}, TimeZone::Utc},
        TimeCase {"OtherZone", "2024-01-01T00:00:00+01", {}, TimeZone::Utc},
        TimeCase {"WigleForm", "2024-01-01 00:00:00Z", {}, TimeZone::Utc}, TimeCase {"Empty", "", {}, TimeZone::Utc}),
    CaseName());

// text is empty where the civil time must not be kept.
struct CivilTimeCase : NamedCase {
    CivilTime time;
    const char* text; // as kept in UTC
};

class LoggedTimeText : public testing::TestWithParam<CivilTimeCase> { };

// Unlike the seconds form, which reads 1969, a civil time before 1990 or out of range gives no
// text.
TEST_P(LoggedTimeText, KeepsOnlyRealTimesSince1990)
{
    EXPECT_EQ(loggedTimeText(GetParam().time, TimeZone::Utc), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, LoggedTimeText,
    testing::Values(CivilTimeCase {"Drive", {2025, 6, 7, 2, 36, 2}, "2025-06-07T02:36:02Z"},
        CivilTimeCase {"FirstYear", {1990, 1, 1, 0, 0, 0}, "1990-01-01T00:00:00Z"},
        CivilTimeCase {"NoTimeMark", {1970, 1, 1, 0, 0, 0}, ""},
        CivilTimeCase {"UnsetClock", {1989, 12, 31, 23, 59, 59}, ""},
        CivilTimeCase {"Month13", {2024, 13, 1, 0, 0, 0}, ""}, CivilTimeCase {"Hour25", {2024, 1, 1, 25, 0, 0}, ""},
        CivilTimeCase {"NoLeapDay", {2023, 2, 29, 0, 0, 0}, ""},
        CivilTimeCase {"FiveDigitYear", {20240, 1, 1, 0, 0, 0}, ""}),
    CaseName());

// Each point is {latitude, longitude}: one line of two points and one of three.
DrivePath twoLines() { return {{{-33.8617, 151.2108}, {-33.86, 151.21}}, {{1.5, -0.25}, {1.25, -0.5}, {1, -0.75}}}; }

// Coordinates are written longitude first, numbers in short form (1, 151.21), features separated
// by a comma and CR LF.
TEST(DrivePathOutputs, GeoJsonHasALineStringFeaturePerLine)
{
    StringSink geoJson;
    GeoJsonBuilder builder(geoJson);
    builder.addPath(twoLines());
    builder.finish();
    EXPECT_EQ(geoJson.text(),
        "{\"type\": \"FeatureCollection\", \"features\": [\r\n"
        "{\"type\": \"Feature\", \"geometry\": {\"type\": \"LineString\", \"coordinates\": "
        "[[151.2108, -33.8617], [151.21, -33.86]]}, \"properties\": {\"kind\": \"path\"}},\r\n"
        "{\"type\": \"Feature\", \"geometry\": {\"type\": \"LineString\", \"coordinates\": "
        "[[-0.25, 1.5], [-0.5, 1.25], [-0.75, 1]]}, \"properties\": {\"kind\": \"path\"}}\r\n"
        "]}");
}

// Each line becomes its own placemark using the "#path" style, inside one folder named Path just
// before the document's end.
TEST(DrivePathOutputs, KmlHasAFolderNamedPath)
{
    StringSink document;
    DetailedEarthDocumentBuilder builder("https://maps.example.net");
    builder.addPath(twoLines());
    builder.writeDocument(document);
    EXPECT_NE(document.text().find("  <Style id=\"path\">\r\n"
                                   "    <LineStyle><color>ffb0501e</color><width>3</width></LineStyle>\r\n"
                                   "  </Style>\r\n"
                                   "  <Folder>\r\n"
                                   "    <name>Path</name>\r\n"
                                   "    <Placemark>\r\n"
                                   "      <styleUrl>#path</styleUrl>\r\n"
                                   "      <LineString><tessellate>1</tessellate><coordinates>151.2108,-33.8617 "
                                   "151.21,-33.86</coordinates></LineString>\r\n"
                                   "    </Placemark>\r\n"
                                   "    <Placemark>\r\n"
                                   "      <styleUrl>#path</styleUrl>\r\n"
                                   "      <LineString><tessellate>1</tessellate><coordinates>-0.25,1.5 -0.5,1.25 "
                                   "-0.75,1</coordinates></LineString>\r\n"
                                   "    </Placemark>\r\n"
                                   "  </Folder>\r\n"
                                   "</Document>"),
        std::string::npos)
        << document.text();
}

} // namespace
