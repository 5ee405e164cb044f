/*
 * Checks how readExport turns the lines of a summary export into ApRecords and how it counts every
 * other line. readRecords collects each record handed to the callback and can copy out the counts.
 * exportLine builds a full thirteen-field line, so cases vary only the place, SSID, type or MAC.
 * The parametrized cases pin down the rules for the number, SSID and MAC text and each skip
 * reason. The remaining tests check that every line is counted once, as a record, a header line or
 * a skipped line, across line ends, blank texts and malformed lines.
 */
#include "conversion/readers/summary/ExportReader.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnivo;

namespace {

std::vector<ApRecord> readRecords(const std::string& text, LogReadCounts* counts = nullptr)
{
    std::vector<ApRecord> records;
    const LogReadCounts read = readExport(text, [&](ApRecord& record) { records.push_back(record); });
    if (counts)
        *counts = read;
    return records;
}

std::string exportLine(const std::string& latitude, const std::string& longitude, const std::string& ssid,
    const std::string& type = "BSS", const std::string& mac = "( 00:11:22:33:44:55 )")
{
    // type and mac default to a BSS line with a fixed address, and the line ends in CRLF.
    return latitude + "\t" + longitude + "\t" + ssid + "\t" + type + "\t" + mac +
        "\t01:22:09 (GMT)\t[ 24 73 49 ]\t# (  )\t0001\t00000040\t100\t110\t6\r\n";
}

struct RecordCase : NamedCase {
    // One of the two outcomes is set: either the take fields or skipReason, and skipReason chooses
    // the branch in the test.
    std::string line;
    // The record taken, or the reason the line is skipped.
    const char* latitude;
    const char* longitude;
    const char* ssid;
    const char* macText;
    const char* skipReason;
};

RecordCase taken(const char* name, std::string line, const char* latitude, const char* longitude, const char* ssid,
    const char* macText = "00:11:22:33:44:55 ")
{
    // macText defaults to the address exportLine writes, with the trailing space that MacText
    // carries.
    return {name, std::move(line), latitude, longitude, ssid, macText, nullptr};
}

RecordCase skipped(const char* name, std::string line, const char* reason)
{
    // The take fields are null here, and the reason is compared by text with EXPECT_STREQ.
    return {name, std::move(line), nullptr, nullptr, nullptr, nullptr, reason};
}

class ExportReaderRecord : public testing::TestWithParam<RecordCase> { };

TEST_P(ExportReaderRecord, TakesOrSkipsTheLine)
{
    const RecordCase& c = GetParam();
    LogReadCounts counts;
    // A header line first, so that every line below is read as data.
    const std::vector<ApRecord> records = readRecords("# $Creator: Network Stumbler\r\n" + c.line, &counts);
    if (c.skipReason) {
        EXPECT_TRUE(records.empty());
        ASSERT_EQ(counts.skipped.size(), 1u);
        // The record sits on the second line, after the header.
        EXPECT_EQ(counts.skipped[0].lineNumber, 2u);
        EXPECT_STREQ(counts.skipped[0].reason, c.skipReason);
        return;
    }
    // gtest evaluates the streamed message only when the expectation fails, so skipped[0] is read
    // only when the list is not empty.
    EXPECT_TRUE(counts.skipped.empty()) << counts.skipped[0].reason;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Latitude, c.latitude);
    EXPECT_EQ(records[0].Longitude, c.longitude);
    EXPECT_EQ(records[0].Ssid, c.ssid);
    EXPECT_EQ(records[0].MacText, c.macText);
}

const std::string kNorth = "N 38.95941";
const std::string kWest = "W 98.26172";

// Numbers keep their written digits, with S and W becoming a minus sign and leading zeros dropped:
// "N 047.50" gives 47.50 and "E 0007" gives 7. SSID tokens lose spaces and dashes, "(  )" gives
// "nullid", and one space gives an empty token. A zero fix, an out-of-range, signed, exponent or
// comma number, and a missing hemisphere are each skipped with their own reason.
INSTANTIATE_TEST_SUITE_P(Cases, ExportReaderRecord,
    testing::Values(
        taken("WellFormedNorthWest", exportLine(kNorth, kWest, "( home net )"), "38.95941", "-98.26172", "homenet"),
        taken("SouthAndEastSigned", exportLine("S 33.8688200", "E 151.2092900", "( cafe )"), "-33.8688200",
            "151.2092900", "cafe"),
        taken("LongitudeLongerThanLatitudeKeptWhole", exportLine(kNorth, "W 100.12345", "( a )"), "38.95941",
            "-100.12345", "a"),
        taken("LongitudeShorterThanLatitudeNotPadded", exportLine(kNorth, "W 8.26172", "( a )"), "38.95941", "-8.26172",
            "a"),
        taken("EquatorWithLongitudeIsAFix", exportLine("N 0.0000000", "E 12.5000000", "( a )"), "0.0000000",
            "12.5000000", "a"),
        taken("LimitsIncluded", exportLine("S 90.000", "W 180", "( pole )"), "-90.000", "-180", "pole"),
        taken("LeadingZerosDropped", exportLine("N 047.50", "W 000.25", "( a )"), "47.50", "-0.25", "a"),
        taken("ZeroOfTwoDigits", exportLine("N 00", "E 0007", "( a )"), "0", "7", "a"),
        taken("HiddenSsid", exportLine(kNorth, kWest, "(  )"), "38.95941", "-98.26172", "nullid"),
        taken("SsidOfOneSpaceLeavesEmptyToken", exportLine(kNorth, kWest, "(   )"), "38.95941", "-98.26172", ""),
        taken("EmptyMac", exportLine(kNorth, kWest, "( a )", "BSS", "(  )"), "38.95941", "-98.26172", "a", "nullid "),
        taken("SsidEndingInNKeepsIt", exportLine(kNorth, kWest, "( OPEN )"), "38.95941", "-98.26172", "OPEN"),
        taken("SsidWithEAndSpace", exportLine(kNorth, kWest, "( FREE WIFI )"), "38.95941", "-98.26172", "FREEWIFI"),
        taken("SsidWithNAndSpace", exportLine(kNorth, kWest, "( OPEN NET )"), "38.95941", "-98.26172", "OPENNET"),
        taken("SsidDashRemoved", exportLine(kNorth, kWest, "( my-net )"), "38.95941", "-98.26172", "mynet"),
        taken("SsidWithClosingParenthesis", exportLine(kNorth, kWest, "( ab)c )"), "38.95941", "-98.26172", "ab)c"),
        taken("SsidContainingBss", exportLine(kNorth, kWest, "( myBSSnet )"), "38.95941", "-98.26172", "myBSSnet"),
        taken("SsidContainingAdHoc", exportLine(kNorth, kWest, "( ad-hoc party )"), "38.95941", "-98.26172",
            "adhocparty"),
        taken("AdHocType", exportLine(kNorth, kWest, "( a )", "ad-hoc"), "38.95941", "-98.26172", "a"),
        taken("MacEndingInE", exportLine(kNorth, kWest, "( a )", "BSS", "( 00:11:22:33:44:5E )"), "38.95941",
            "-98.26172", "a", "00:11:22:33:44:5E "),
        taken("NoLaterFields", kNorth + "\t" + kWest + "\t( a )\tBSS\t( 00:11:22:33:44:55 )", "38.95941", "-98.26172",
            "a"),
        skipped("NoFix", exportLine("N 0.0000000", "E 0.0000000", "( a )"), SkipReason::kNoFix),
        skipped("NoFixWest", exportLine("S 0", "W 0.0", "( a )"), SkipReason::kNoFix),
        skipped("LatitudeAbove90", exportLine("N 90.5", kWest, "( a )"), SkipReason::kBadLatitude),
        skipped("LatitudeOf360", exportLine("N 360.0", kWest, "( a )"), SkipReason::kBadLatitude),
        skipped("LatitudeWithExponent", exportLine("N 1e999", kWest, "( a )"), SkipReason::kBadLatitude),
        skipped("LatitudeNotANumber", exportLine("N nan", kWest, "( a )"), SkipReason::kBadLatitude),
        skipped("LatitudeWithSign", exportLine("N -0", kWest, "( a )"), SkipReason::kBadLatitude),
        skipped("LatitudeWithoutWholeDigits", exportLine("N .5", kWest, "( a )"), SkipReason::kBadLatitude),
        skipped("LatitudeWithDecimalComma", exportLine("N 47,71", kWest, "( a )"), SkipReason::kBadLatitude),
        skipped("LatitudeWithTrailingPoint", exportLine("N 47.", kWest, "( a )"), SkipReason::kBadLatitude),
        skipped("LongitudeAbove180", exportLine(kNorth, "W 180.0001", "( a )"), SkipReason::kBadLongitude),
        skipped("LongitudeWithoutHemisphere", exportLine(kNorth, "98.26172", "( a )"), SkipReason::kBadLongitude),
        skipped("LongitudeWithNorth", exportLine(kNorth, "N 98.26172", "( a )"), SkipReason::kBadLongitude),
        skipped("SsidWithoutParentheses", exportLine(kNorth, kWest, "home"), SkipReason::kBadSsid),
        skipped("MacWithoutParentheses", exportLine(kNorth, kWest, "( a )", "BSS", "00:11:22:33:44:55"),
            SkipReason::kBadMac),
        skipped("TooFewFields", kNorth + "\t" + kWest + "\t( a )\tBSS\r\n", SkipReason::kTooFewFields),
        skipped("LatitudeOnly", kNorth + "\r\n", SkipReason::kTooFewFields)),
    CaseName());

TEST(ExportReader, CountsEveryLineOnce)
{
    const std::string text =
        "Network Stumbler export\r\n" // skipped: a header line without "#"
        "# $Format: wi-scan summary with extensions\r\n" // header
        + exportLine(kNorth, kWest, "( one )") // record
        + "\r\n" // blank
        + exportLine("N 0.0", "W 0.0", "( nofix )") // skipped
        + "# $DateGMT: 2004-06-05\r\n" // comment mid-file
        + "garbage\r\n" // skipped
        + exportLine(kNorth, kWest, "( two )"); // record
    LogReadCounts counts;
    const std::vector<ApRecord> records = readRecords(text, &counts);
    // The eight lines are three header lines (the format line, the blank line and the date line),
    // two records and three skipped lines.
    EXPECT_EQ(counts.lines, 8u);
    EXPECT_EQ(counts.records, 2u);
    EXPECT_EQ(counts.headerLines, 3u);
    ASSERT_EQ(counts.skipped.size(), 3u);
    EXPECT_EQ(counts.skipped[0].lineNumber, 1u);
    EXPECT_STREQ(counts.skipped[0].reason, SkipReason::kNotARecord);
    EXPECT_EQ(counts.skipped[1].lineNumber, 5u);
    EXPECT_EQ(counts.skipped[2].lineNumber, 7u);
    // Every line falls into exactly one of the three counts.
    EXPECT_EQ(counts.records + counts.headerLines + counts.skipped.size(), counts.lines);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Ssid, "two");
}

struct LineCase : NamedCase {
    std::string text;
    std::size_t records;
    std::vector<std::size_t> skippedLines;
};

class ExportLines : public testing::TestWithParam<LineCase> { };

// No line vanishes: each is read as a record, or reported with its number,
// wherever it stands in the file.
TEST_P(ExportLines, EveryLineIsReadOrReported)
{
    LogReadCounts counts;
    readRecords(GetParam().text, &counts);
    EXPECT_EQ(counts.records, GetParam().records);
    std::vector<std::size_t> skippedLines;
    for (const SkippedLine& line : counts.skipped)
        skippedLines.push_back(line.lineNumber);
    EXPECT_EQ(skippedLines, GetParam().skippedLines);
    EXPECT_EQ(counts.records + counts.headerLines + counts.skipped.size(), counts.lines);
}

// Leading spaces and tabs and an indented "#" are accepted, and hemisphere letters may be
// lowercase. 1000 NUL bytes with no line end make one reported line.
INSTANTIATE_TEST_SUITE_P(Cases, ExportLines,
    testing::Values(LineCase {"LeadingSpacesAndTabs",
                        " " + exportLine(kNorth, kWest, "( a )") + exportLine(kNorth, kWest, "( b )") + "\t " +
                            exportLine(kNorth, kWest, "( c )"),
                        3, {}},
        LineCase {"LowerCaseHemispheres",
            exportLine("n 47.5", "w 91.0", "( a )") + exportLine("s 33.8", "e 151.2", "( b )"), 2, {}},
        LineCase {"TextBeforeTheFirstRecord", "Exported by hand\r\n" + exportLine(kNorth, kWest, "( a )"), 1, {1}},
        LineCase {"NulBytes", std::string(1000, '\0'), 0, {1}},
        LineCase {"IndentedComment", "  # a note\r\n" + exportLine(kNorth, kWest, "( a )"), 1, {}}),
    CaseName());

TEST(ExportReader, MalformedLineNeverSwallowsTheNextRecord)
{
    // The broken line lacks its closing parenthesis and its later fields. It alone is skipped, and
    // the next line is still read as a record.
    const std::string text = exportLine(kNorth, kWest, "( first )") + kNorth + "\t" + kWest + "\t( broken\r\n" +
        exportLine(kNorth, kWest, "( second )");
    LogReadCounts counts;
    const std::vector<ApRecord> records = readRecords(text, &counts);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Ssid, "first");
    EXPECT_EQ(records[1].Ssid, "second");
    EXPECT_EQ(counts.skipped.size(), 1u);
}

TEST(ExportReader, IdenticalLinesAreTwoRecords)
{
    const std::string line = exportLine(kNorth, kWest, "( twin )");
    // There is no deduplication: each line is its own record.
    EXPECT_EQ(readRecords(line + line).size(), 2u);
}

TEST(ExportReader, LetterNAndSpaceInLaterFieldsStartsNothing)
{
    // The "N 12" inside the name field does not start a new record mid-line, so that line is taken
    // whole.
    const std::string text = kNorth + "\t" + kWest + "\t( a )\tBSS\t( 00:11:22:33:44:55 )\t# ( NOTE N 12 )\r\n" +
        exportLine(kNorth, kWest, "( b )");
    LogReadCounts counts;
    const std::vector<ApRecord> records = readRecords(text, &counts);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Ssid, "b");
    EXPECT_TRUE(counts.skipped.empty());
}

struct LineEndCase : NamedCase {
    const char* lineEnd;
};

class ExportReaderLineEnds : public testing::TestWithParam<LineEndCase> { };

TEST_P(ExportReaderLineEnds, SplitsLinesAtEveryKind)
{
    const std::string end = GetParam().lineEnd;
    const std::string record = kNorth + "\t" + kWest + "\t( a )\tBSS\t( 00:11:22:33:44:55 )";
    const std::string text = "# header" + end + record + end + end + record; // last line without an end
    LogReadCounts counts;
    EXPECT_EQ(readRecords(text, &counts).size(), 2u);
    // The four lines are the header, a record, the blank line made by the doubled end, and the
    // last record.
    EXPECT_EQ(counts.lines, 4u);
    EXPECT_TRUE(counts.skipped.empty());
}

TEST_P(ExportReaderLineEnds, LastLineEndsTheText)
{
    const std::string end = GetParam().lineEnd;
    const std::string record = kNorth + "\t" + kWest + "\t( a )\tBSS\t( 00:11:22:33:44:55 )";
    LogReadCounts counts;
    // A final line end opens no extra empty line, so this text has two lines. A lone line end is
    // still one empty line.
    EXPECT_EQ(readRecords("# header" + end + record + end, &counts).size(), 1u);
    EXPECT_EQ(counts.lines, 2u);
    EXPECT_TRUE(readRecords(end, &counts).empty());
    EXPECT_EQ(counts.lines, 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportReaderLineEnds,
    testing::Values(LineEndCase {"CrLf", "\r\n"}, LineEndCase {"Lf", "\n"}, LineEndCase {"Cr", "\r"}), CaseName());

TEST(ExportReader, MixedLineEnds)
{
    const std::string record = kNorth + "\t" + kWest + "\t( a )\tBSS\t( 00:11:22:33:44:55 )";
    LogReadCounts counts;
    // CR, LF and CRLF in one text each end one line, and CRLF counts as a single end.
    EXPECT_EQ(readRecords(record + "\r" + record + "\n" + record + "\r\n" + record, &counts).size(), 4u);
    EXPECT_EQ(counts.lines, 4u);
}

TEST(ExportReader, EmptyAndBlankTextsHoldNoRecords)
{
    // Whitespace, blank lines and comments count as header lines and are never skipped.
    for (const std::string text : {"", "   ", "\r\n\r\n", "# only a header\r\n"}) {
        LogReadCounts counts;
        EXPECT_TRUE(readRecords(text, &counts).empty()) << text;
        EXPECT_TRUE(counts.skipped.empty()) << text;
        EXPECT_EQ(counts.headerLines, counts.lines) << text;
    }
}

} // namespace
