/*
 * Checks how a log is recognised from its first bytes and its file name. A readable log must be
 * given to its own reader by identifyLog, and every other reader must answer No to its bytes. A
 * file no reader reads must get no reader, and a refusal text saying what it seems to be. For
 * unknown content that text ends with the readable formats, listed in the table's order. The
 * std::string literals ("..."s) keep embedded NUL bytes that a plain C string would end at.
 */
#include "conversion/readers/LogFormats.h"

#include "conversion/readers/netxml/NetxmlFormat.h"
#include "conversion/readers/ns1/Ns1Format.h"
#include "conversion/readers/summary/SummaryExportFormat.h"
#include "conversion/readers/wigle/WigleCsvFormat.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using namespace tarnivo;
using namespace std::string_literals;

namespace {

// Appended to refusals of content no reader recognises. The last test ties it to
// readableFormatsText, so a reader added to the table changes this text.
const std::string kExpected =
    "(expected a NetStumbler .ns1 log, a Kismet netxml, a Kismet .kismet log, a WiGLE CSV or a wi-scan summary export)";

// Reads a sample log from the test data directory.
std::string fixture(const char* name) { return readTestFile(testDataPath(name)); }

// A file some reader reads: identified by that reader alone.
struct ReadableCase : NamedCase {
    // Passed to identifyLog as the file's name. An empty name makes the case rest on the bytes
    // alone.
    std::string fileName;
    std::string bytes;
    const LogFormatReader* reader;
};

class ReadableFiles : public testing::TestWithParam<ReadableCase> { };

TEST_P(ReadableFiles, AreTakenByTheirReaderAlone)
{
    // A reader may answer its own file with less than Certain, but with never No, while all the
    // others must say No.
    const ReadableCase& c = GetParam();
    EXPECT_EQ(identifyLog(c.bytes, c.fileName).reader, c.reader);
    for (const LogFormatReader* reader : logFormatReaders()) {
        if (reader != c.reader)
            EXPECT_EQ(reader->identify(c.bytes), Match::No) << reader->name();
        else
            EXPECT_NE(reader->identify(c.bytes), Match::No) << reader->name();
    }
}

// The file name does not decide the format. Text named .ns1 still goes to the summary export
// reader, and an ns1 log named .kivel still goes to the ns1 reader. An ns1 header of a version the
// reader does not read is still claimed by it. Summary exports are recognised in UTF-16 with and
// without a byte order mark, and with a NUL inside an SSID.
INSTANTIATE_TEST_SUITE_P(Logs, ReadableFiles,
    testing::Values(ReadableCase {"SummaryExport", "gpsbabel-netstumbler.kivel", fixture("gpsbabel-netstumbler.kivel"),
                        &summaryExportFormat()},
        // Text named .ns1: the name does not make it NetStumbler's own log.
        ReadableCase {"KismacExportNamedNs1", "kismac.ns1", fixture("stumbler-tsv-kismac.ns1"), &summaryExportFormat()},
        ReadableCase {"WealyExportNamedNs1", "wealy.ns1", fixture("stumbler-tsv-wealy.ns1"), &summaryExportFormat()},
        ReadableCase {"WigleFixture", "wigle.csv", fixture("stumbler-tsv-wigle.csv"), &wigleCsvFormat()},
        ReadableCase {"NetxmlFixture", "kismet.netxml", fixture("kis2kml-kismet.netxml"), &netxmlFormat()},
        ReadableCase {"Ns1Log", "walk.ns1", fixture("ns1_version12_walk.ns1"), &ns1Format()},
        ReadableCase {"Ns1LogNamedKivel", "walk.kivel", fixture("ns1_version12_walk.ns1"), &ns1Format()},
        ReadableCase {"Ns1OfAVersionNotRead", "old.ns1", "NetS\x07\0\0\0\0\0\0\0"s, &ns1Format()},
        ReadableCase {"WigleAfterByteOrderMark", "", "\xEF\xBB\xBFWigleWifi-1.6,appRelease=2.70\n", &wigleCsvFormat()},
        ReadableCase {"WigleColumnLineFirst", "",
            "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,"
            "AccuracyMeters,Type\r\n",
            &wigleCsvFormat()},
        ReadableCase {
            "NetxmlWithoutDoctype", "", "<?xml version=\"1.0\"?>\n<!-- kismet -->\n<detection-run>", &netxmlFormat()},
        ReadableCase {"SummaryRecordWithCommaInSsid", "", "N 47.6\tW 122.3\t( a,b )\tBSS\t( 00:11:22:33:44:55 )\n",
            &summaryExportFormat()},
        ReadableCase {
            "HeaderCommentWithComma", "", "# $Creator: Network Stumbler, Version 0.4.0\n", &summaryExportFormat()},
        ReadableCase {"Utf16Summary", "", "\xFF\xFE#\0 \0$\0,\0"s, &summaryExportFormat()},
        ReadableCase {"Utf16SummaryWithoutMark", "", "N\0 \0001\0\t\0E\0 \0001\0\r\0\n\0"s, &summaryExportFormat()},
        ReadableCase {"NulBytesInAnSsid", "", "N 1\tE 1\t( nul\0inside )\tBSS\t( 00:11:22:33:44:55 )\r\n"s,
            &summaryExportFormat()}),
    CaseName());

// A file no reader reads: refused with what it is, or seems to be.
struct RefusedCase : NamedCase {
    std::string fileName;
    std::string bytes;
    // The whole text identifyLog must give, compared exactly.
    std::string refusal;
};

class RefusedFiles : public testing::TestWithParam<RefusedCase> { };

TEST_P(RefusedFiles, AreRefusedByEveryReaderWithWhatTheyAre)
{
    const RefusedCase& c = GetParam();
    // Both the combined answer and each reader alone must turn the file down.
    const LogIdentity identity = identifyLog(c.bytes, c.fileName);
    EXPECT_EQ(identity.reader, nullptr);
    EXPECT_EQ(identity.refusal, c.refusal);
    for (const LogFormatReader* reader : logFormatReaders())
        EXPECT_EQ(reader->identify(c.bytes), Match::No) << reader->name();
}

// A database header followed by zero padding. The "s" suffix keeps the NUL after the header text.
const std::string kSqlitePage = "SQLite format 3\0\x10\0\x01\x01\0\x40\x20\x20"s + std::string(80, '\0');

// The same database bytes get different refusals by name: named as a Kismet log they are refused
// as lacking its tables, and otherwise as another program's database. Packet captures and
// compressed files get a short refusal with no format list. Only unknown XML, CSV and binary data
// end with kExpected.
INSTANTIATE_TEST_SUITE_P(Kinds, RefusedFiles,
    testing::Values(RefusedCase {"Empty", "drive.kivel", "", "empty"},
        RefusedCase {"SqliteNamedKismet", "old.kismet", kSqlitePage,
            "an SQLite database without Kismet's tables, though named as a Kismet log"},
        RefusedCase {
            "OtherSqlite", "places.sqlite", kSqlitePage, "an SQLite database of another program, not a scanner's log"},
        RefusedCase {"Pcap", "drive.cap", "\xD4\xC3\xB2\xA1\x02\0\x04\0"s + std::string(16, '\0'),
            "a packet capture, not a log"},
        RefusedCase {"PcapBigEndian", "drive.pcap", "\xA1\xB2\xC3\xD4\0\x02\0\x04"s, "a packet capture, not a log"},
        RefusedCase {"PcapNanoseconds", "drive.pcap", "\x4D\x3C\xB2\xA1\x02\0\x04\0"s, "a packet capture, not a log"},
        RefusedCase {
            "Pcapng", "drive.pcapng", "\x0A\x0D\x0D\x0A\x1C\0\0\0\x4D\x3C\x2B\x1A"s, "a packet capture, not a log"},
        RefusedCase {
            "Gzip", "drive.kivel.gz", "\x1F\x8B\x08\0\0\0\0\0\0\x03\x4B\x4C\x4A\x06\0"s, "compressed: unpack it first"},
        RefusedCase {"Zip", "drive.zip", "PK\x03\x04\x14\0\0\0\x08\0"s, "compressed: unpack it first"},
        RefusedCase {"Xz", "drive.kivel.xz",
            "\xFD"
            "7zXZ\0\0\x04\xE6\xD6\xB4\x46"s,
            "compressed: unpack it first"},
        RefusedCase {"OtherXml", "doc.kml", "<?xml version=\"1.0\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">",
            "not a log Tarnivo can read: XML of another kind " + kExpected},
        RefusedCase {"OtherDoctype", "", "<?xml version=\"1.0\"?>\n<!DOCTYPE html>\n<html>",
            "not a log Tarnivo can read: XML of another kind " + kExpected},
        RefusedCase {"OtherCsv", "", "BSSID,ESSID,Latitude\n00:11:22:33:44:55,home,47.6\n",
            "not a log Tarnivo can read: a CSV without WiGLE's columns " + kExpected},
        RefusedCase {"BinaryData", "tarnivo-convert",
            "\x7F"
            "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3E\0"s,
            "not a log Tarnivo can read: binary data " + kExpected}),
    CaseName());

// Fails whenever the table's readers or their order change without kExpected changing with them.
TEST(LogFormats, NameEveryReaderInTheTablesOrder) { EXPECT_EQ("(expected " + readableFormatsText() + ")", kExpected); }

} // namespace
