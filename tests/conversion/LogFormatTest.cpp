/*
 * Checks that logFormatOf tells a log's format from its opening bytes alone, using a table of
 * named cases run through one parameterized test. Whole fixture files read from the test data
 * folder sit beside short literal openings that probe the edges: a byte order mark, a column line
 * without the header line above it, XML without a doctype, XML and CSV of other shapes, a UTF-16
 * header and empty input.
 */
#include "conversion/LogFormat.h"

#include "tests/support/CaseName.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

struct FormatCase : NamedCase {
    // The opening of a log, either a whole fixture file or a short literal; a std::string, so it
    // can hold zero bytes.
    std::string firstBytes;
    LogFormat format;
};

class LogFormatOf : public testing::TestWithParam<FormatCase> { };

TEST_P(LogFormatOf, TellsTheFormatByContent)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(logFormatOf(c.firstBytes), c.format);
}

// Reads a test data file whole, so a case can hand its full content to logFormatOf.
std::string fixture(const char* name) { return readTestFile(testDataPath(name)); }

// Other XML, other doctypes and CSV with other columns give Unreadable. Empty input falls to
// SummaryExport, and a comma inside an SSID or a header comment does not make a line CSV.
INSTANTIATE_TEST_SUITE_P(Logs, LogFormatOf,
    testing::Values(FormatCase {"SummaryExport", fixture("gpsbabel-netstumbler.kivel"), LogFormat::SummaryExport},
        FormatCase {"WigleFixture", fixture("stumbler-tsv-wigle.csv"), LogFormat::WigleCsv},
        FormatCase {"NetxmlFixture", fixture("kis2kml-kismet.netxml"), LogFormat::KismetNetxml},
        FormatCase {"WigleAfterByteOrderMark", "\xEF\xBB\xBFWigleWifi-1.6,appRelease=2.70\n", LogFormat::WigleCsv},
        FormatCase {"WigleColumnLineFirst",
            "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,"
            "AccuracyMeters,Type\r\n",
            LogFormat::WigleCsv},
        FormatCase {"NetxmlWithoutDoctype", "<?xml version=\"1.0\"?>\n<!-- kismet -->\n<detection-run>",
            LogFormat::KismetNetxml},
        FormatCase {"OtherXml", "<?xml version=\"1.0\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">",
            LogFormat::Unreadable},
        FormatCase {"OtherDoctype", "<?xml version=\"1.0\"?>\n<!DOCTYPE html>\n<html>", LogFormat::Unreadable},
        FormatCase {"OtherCsv", "BSSID,ESSID,Latitude\n00:11:22:33:44:55,home,47.6\n", LogFormat::Unreadable},
        FormatCase {"SummaryRecordWithCommaInSsid", "N 47.6\tW 122.3\t( a,b )\tBSS\t( 00:11:22:33:44:55 )\n",
            LogFormat::SummaryExport},
        FormatCase {
            "HeaderCommentWithComma", "# $Creator: Network Stumbler, Version 0.4.0\n", LogFormat::SummaryExport},
        FormatCase {"Utf16Summary", std::string("\xFF\xFE#\0 \0$\0,\0", 10), LogFormat::SummaryExport},
        FormatCase {"Empty", "", LogFormat::SummaryExport}),
    CaseName());

} // namespace
