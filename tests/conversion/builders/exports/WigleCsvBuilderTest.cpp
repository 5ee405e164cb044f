/*
 * Checks WigleCsvBuilder's CSV three ways: the exact text of a one-record file, names read back
 * through readWigleCsv, and each security mapped to an AuthMode and back through
 * securityOfAuthMode. recordNamed gives every test the same filled record, varied only in its name
 * or in fields cleared.
 */
#include "conversion/builders/exports/WigleCsvBuilder.h"

#include "conversion/readers/wigle/WigleAuthMode.h"
#include "conversion/readers/wigle/WigleCsvReader.h"
#include "platform/ProgramVersion.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tarnivo;

namespace {

ApRecord recordNamed(const std::string& name)
{
    ApRecord record;
    record.Latitude = "-33.8617";
    record.Longitude = "151.2108";
    record.details.networkName = name;
    // Written as "00:0c:41:aa:bb:cc", lower case with colons, which the read-back test expects
    // too.
    record.details.mac = "00-0C-41-AA-BB-CC";
    record.details.security = Security::Wpa2;
    record.details.channel = 6;
    record.details.signalDbm = -76;
    // Written as "2004-06-17 03:27:22" and read back in this form, with the "T" and "Z".
    record.details.firstSeen = "2004-06-17T03:27:22Z";
    record.details.altitudeMeters = 12.5;
    return record;
}

std::vector<ApRecord> readBack(const std::string& text, LogReadCounts& counts)
{
    std::vector<ApRecord> records;
    // The reader hands each record by reference, so each is copied into the vector.
    counts = readWigleCsv(text, [&records](ApRecord& record) { records.push_back(record); });
    return records;
}

TEST(WigleCsvBuilder, BeginsWithThePreHeaderAndColumnsWigleDocuments)
{
    StringSink sink;
    WigleCsvBuilder builder(sink);
    builder.add(recordNamed("Home"));
    builder.finish();
    // The whole file: a pre-header line carrying kVersionText, the column line, then the record,
    // with AccuracyMeters empty because recordNamed sets no spread.
    EXPECT_EQ(sink.text(),
        std::string("WigleWifi-1.4,appRelease=") + kVersionText + ",model=tarnivo-convert,release=" + kVersionText +
            ",device=Tarnivo,display=,board=,brand=Tarnivo\r\n"
            "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,"
            "AccuracyMeters,Type\r\n"
            "00:0c:41:aa:bb:cc,Home,[WPA2-PSK-CCMP][ESS],2004-06-17 03:27:22,6,-76,-33.8617,151.2108,12.5,,WIFI");
}

// Names that a raw field would break: a comma, quotes, line breaks of
// every kind, and one that only looks quoted.
TEST(WigleCsvBuilder, NamesOfEveryShapeSurviveOurReader)
{
    const std::vector<std::string> names = {
        "a,b", "say \"hi\"", "two\nlines", "cr lf\r\nand \"both\", too", "\"", ",", "\"quoted\"", "trailing\r"};
    StringSink sink;
    WigleCsvBuilder builder(sink);
    for (const std::string& name : names)
        builder.add(recordNamed(name));
    LogReadCounts counts;
    // Each name must come back byte for byte, with no record skipped.
    const std::vector<ApRecord> records = readBack(sink.text(), counts);
    EXPECT_TRUE(counts.skipped.empty());
    ASSERT_EQ(records.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(records[i].details.networkName, names[i]);
        EXPECT_EQ(records[i].details.mac, "00:0c:41:aa:bb:cc");
        EXPECT_EQ(records[i].details.firstSeen, "2004-06-17T03:27:22Z");
        EXPECT_EQ(records[i].details.signalDbm, -76);
        EXPECT_EQ(records[i].Latitude, "-33.8617");
    }
}

// Every security, in an access point and in an ad-hoc cell, reads back as
// it was written.
TEST(WigleCsvBuilder, AuthModeReadsBackAsTheSecurityItWasWrittenFor)
{
    // Nine securities, each with and without ad-hoc: eighteen AuthMode texts that must each read
    // back to the same pair.
    for (const Security security : {Security::Unknown, Security::Open, Security::EnhancedOpen, Security::Encrypted,
             Security::Wep, Security::Wpa, Security::Wpa2, Security::Wpa3, Security::Enterprise}) {
        for (const bool adHoc : {false, true}) {
            const std::string authMode = wigleAuthMode(security, adHoc);
            const AuthModeSecurity read = securityOfAuthMode(authMode);
            EXPECT_EQ(read.security, security) << authMode;
            EXPECT_EQ(read.adHoc, adHoc) << authMode;
        }
    }
}

TEST(WigleCsvBuilder, WritesWhatIsUnknownAsWigleDoes)
{
    ApRecord record = recordNamed("");
    record.details.channel.reset();
    record.details.signalDbm.reset();
    record.details.altitudeMeters.reset();
    // An empty firstSeen is written as "1970-01-01 00:00:00", the cleared channel, signal and
    // altitude as empty fields, and the spread fills AccuracyMeters.
    record.details.firstSeen.clear();
    record.details.spreadMetres = 42.5;
    StringSink sink;
    WigleCsvBuilder builder(sink);
    builder.add(record);
    // Text after the last LF is the record line, past the two header lines.
    EXPECT_EQ(sink.text().substr(sink.text().rfind('\n') + 1),
        "00:0c:41:aa:bb:cc,,[WPA2-PSK-CCMP][ESS],1970-01-01 00:00:00,,,-33.8617,151.2108,,42.5,WIFI");
}

} // namespace
