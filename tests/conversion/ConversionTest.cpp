/*
 * Exercises KeptConversion from files and from text: tests write summary files into a scratch
 * folder, convert them with ConvertSummary or pass log text straight to convertLog, then read back
 * the map page from AssemblePage and the Earth document from BuildEarthDocument. One converter
 * keeps what every conversion took, so a later call adds to the page and document of earlier ones.
 * A read that fails must leave both outputs exactly as they were.
 */
#include "conversion/Conversion.h"

#include "tests/support/KeptText.h"
#include "tests/support/PageText.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SystemAnswers.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tarnivo;

namespace {

constexpr const char* kSite = "https://maps.example.net";

// Fields are tab-separated: latitude, longitude, SSID in parentheses, BSS, MAC in parentheses and
// a time; the page shows "W 91.0121750" as longitude -91.0121750.
const std::string kRecordOne =
    "N 47.7111183\tW 91.0121750\t( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\t01:22:09 (GMT)\r\n";
const std::string kRecordTwo =
    "N 47.7108850\tW 91.0120617\t( default )\tBSS\t( 0f:05:5d:fa:f3:34 )\t01:22:18 (GMT)\r\n";

class ConversionOfFiles : public testing::Test {
protected:
    // folder() and write() both rely on the folder being set here before each test body runs.
    void SetUp() override { m_folder = scratchFolder(); }

    std::string folder() const { return m_folder.string(); }
    void write(const std::string& name, const std::string& contents) { writeTestFile(folder() + "/" + name, contents); }

private:
    std::filesystem::path m_folder;
};

TEST_F(ConversionOfFiles, SecondConversionAddsToTheFirst)
{
    // The header line is not a record, so this file counts 2 records for its three lines.
    write("first.kivel", "# header\r\n" + kRecordOne + kRecordTwo);
    // South and east: the page shows this as GPoint(151.2092900,-33.8688200), latitude negated and
    // longitude kept positive.
    write("second.kivel", "S 33.8688200\tE 151.2092900\t( linksys )\tBSS\t( 00:30:bb:1d:6d:13 )\r\n");
    KeptConversion converter(kSite);
    EXPECT_EQ(converter.ConvertSummary(folder(), "first.kivel").counts.records, 2u);
    EXPECT_EQ(converter.ConvertSummary(folder(), "second.kivel").counts.records, 1u);

    // Indices count lines after the page head: the centre is at 2, and the markers fall eight
    // lines apart, at 5, 13 and 21.
    const std::vector<std::string> page = linesAfterPageHead(converter.AssemblePage());
    // Centred on the run's first access point; markers in the order taken;
    // pass numbers start at 1 again, and the name that repeats is made unique.
    EXPECT_EQ(page[2], "    map.centerAndZoom(new GPoint(-91.0121750, 47.7111183), 3);");
    EXPECT_EQ(page[5], "var alinksys1 = new GMarker(new GPoint(-91.0121750,47.7111183),icon);");
    EXPECT_EQ(page[13], "var adefault2 = new GMarker(new GPoint(-91.0120617,47.7108850),icon);");
    // The second file numbers from 1 again, so "linksys1" would repeat and takes the suffix "_2".
    EXPECT_EQ(page[21], "var alinksys1_2 = new GMarker(new GPoint(151.2092900,-33.8688200),icon);");

    const std::string document = converter.BuildEarthDocument();
    // The document keeps the same order: the first file's second record comes before the second
    // file's record.
    EXPECT_LT(document.find("<latitude>47.7108850</latitude>"), document.find("<latitude>-33.8688200</latitude>"));
}

TEST_F(ConversionOfFiles, UnreadableFileChangesNothing)
{
    write("good.kivel", kRecordOne);
    // A folder named like a summary file, so reading it fails.
    std::filesystem::create_directory(folder() + "/folder.kivel");
    KeptConversion converter(kSite);
    converter.ConvertSummary(folder(), "good.kivel");
    const std::string pageBefore = converter.AssemblePage();
    const std::string documentBefore = converter.BuildEarthDocument();

    struct Case {
        const char* fileName;
        const char* reason;
    };
    // An empty name joins to the folder itself and fails like the folder case; each failure
    // reports the folder joined with the name as its path.
    for (const Case& c : {Case {"", kFolderInPlaceOfFileReason}, Case {"missing.kivel", "No such file or directory"},
             Case {"folder.kivel", kFolderInPlaceOfFileReason}}) {
        const ConversionReport report = converter.ConvertSummary(folder(), c.fileName);
        EXPECT_EQ(report.readFailure.path, (std::filesystem::path(folder()) / c.fileName).string());
        EXPECT_EQ(report.readFailure.reason, c.reason) << c.fileName;
    }
    // Equal outputs show that none of the three failed reads added or reset anything.
    EXPECT_EQ(converter.AssemblePage(), pageBefore);
    EXPECT_EQ(converter.BuildEarthDocument(), documentBefore);
}

TEST_F(ConversionOfFiles, EmptyFileIsReadAndHoldsNothing)
{
    write("empty.kivel", "");
    KeptConversion converter(kSite);
    const ConversionReport report = converter.ConvertSummary(folder(), "empty.kivel");
    // An empty file reads without failure and counts zero lines.
    EXPECT_FALSE(report.readFailure) << report.readFailure.reason;
    EXPECT_EQ(report.counts.lines, 0u);
    // With no record to centre on, the page keeps its unfilled centre text.
    EXPECT_NE(converter.AssemblePage().find("new GPoint(-ww.www, nn.nnn)"), std::string::npos);
}

TEST(Conversion, SkippedLinesNeitherCentreNorMark)
{
    KeptConversion converter(kSite);
    // The first line has no fix (0.0, 0.0) and the second has latitude 99; both are skipped, so
    // kRecordTwo centres the map and is marker 1.
    const LogReadCounts counts = converter.convertLog(
        "N 0.0\tW 0.0\t( nofix )\tBSS\t( 00:00:00:00:00:01 )\r\nN 99\tW 1\t( bad )\tBSS\t( 00:00:00:00:00:02 )\r\n" +
        kRecordTwo);
    EXPECT_EQ(counts.records, 1u);
    EXPECT_EQ(counts.skipped.size(), 2u);
    const std::vector<std::string> page = linesAfterPageHead(converter.AssemblePage());
    EXPECT_EQ(page[2], "    map.centerAndZoom(new GPoint(-91.0120617, 47.7108850), 3);");
    EXPECT_EQ(page[5], "var adefault1 = new GMarker(new GPoint(-91.0120617,47.7108850),icon);");
}

TEST(Conversion, Windows1252ExportGivesUtf8Document)
{
    KeptConversion converter(kSite);
    // Bytes 0xE9 and 0xFC are read as Windows-1252 é and ü.
    converter.convertLog("N 48.1\tE 11.5\t( Caf\xe9 M\xfcnchen )\tBSS\t( 00:11:22:33:44:55 )\r\n");
    EXPECT_NE(converter.BuildEarthDocument().find("<name>SSID:Caf\u00e9M\u00fcnchen| MAC: "), std::string::npos);
    EXPECT_NE(converter.AssemblePage().find("\"Caf\\u00E9M\\u00FCnchen<BR>"), std::string::npos);
}

} // namespace
