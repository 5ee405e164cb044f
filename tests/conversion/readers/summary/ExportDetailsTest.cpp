/*
 * Checks how the details of a summary export record are parsed from the fields after its latitude
 * and longitude. ExportDetailsReader first takes a comment line, which can set the date used for
 * the record's time. It then takes a record line whose fields fill an ApDetails. Each parametrized
 * case compares every detail field with an expected value, built from a base by changed(). A final
 * test checks the same behaviour through readExport, where each record must get its own details.
 */
#include "conversion/readers/summary/ExportDetails.h"
#include "conversion/readers/summary/ExportReader.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tarnivo;

namespace {

constexpr const char* kDateLine = "# $DateGMT: 2004-06-05";
constexpr const char* kPlace = "N 47.7111183\tW 91.0121750\t";

struct DetailsCase : NamedCase {
    std::string dateLine; // the comment line read before the record, if any
    std::string fields; // the record line after its latitude and longitude
    ApDetails expected;
};

ApDetails details(std::string name, std::string mac, Security security)
{
    ApDetails expected;
    expected.networkName = std::move(name);
    expected.mac = std::move(mac);
    expected.security = security;
    return expected;
}

// A thirteen-field line of the real export, as the scanner wrote it.
ApDetails linksys()
{
    ApDetails expected = details("linksys", "0f:06:25:77:0d:1f", Security::Open);
    expected.firstSeen = "2004-06-05T01:22:09Z";
    // The levels "[ 24 73 49 ]" give snr 24 as written, and signal and noise as 73 and 49 minus
    // 149: -76 and -100.
    expected.snrDb = 24;
    expected.signalDbm = -76;
    expected.noiseDbm = -100;
    // A rate field of 110 gives 11000 kbps, and 540 gives 54000 further down.
    expected.dataRateKbps = 11000;
    // The last field, 6, names the channel, and the bit mask 00000040 agrees with it.
    expected.channel = 6;
    return expected;
}

template <typename Change> ApDetails changed(ApDetails base, Change change)
{
    // Changes a copy of the base, so each case states only how it differs.
    change(base);
    return base;
}

class ExportDetails : public testing::TestWithParam<DetailsCase> { };

TEST_P(ExportDetails, ReadsTheFieldsAfterThePlace)
{
    ExportDetailsReader reader;
    // The comment line goes first because the reader keeps its date for the record line that
    // follows.
    reader.readCommentLine(GetParam().dateLine);
    ApDetails actual;
    actual.channel = 99; // whatever an earlier record left
    // kPlace supplies the latitude and longitude that the record line starts with.
    reader.readRecordLine(kPlace + GetParam().fields, actual);
    const ApDetails& expected = GetParam().expected;
    // Fields are compared one by one, so a failure names the field that differs.
    EXPECT_EQ(actual.networkName, expected.networkName);
    EXPECT_EQ(actual.mac, expected.mac);
    EXPECT_EQ(actual.adHoc, expected.adHoc);
    EXPECT_EQ(actual.security, expected.security);
    EXPECT_EQ(actual.channel, expected.channel);
    EXPECT_EQ(actual.signalDbm, expected.signalDbm);
    EXPECT_EQ(actual.noiseDbm, expected.noiseDbm);
    EXPECT_EQ(actual.snrDb, expected.snrDb);
    EXPECT_EQ(actual.dataRateKbps, expected.dataRateKbps);
    EXPECT_EQ(actual.firstSeen, expected.firstSeen);
    EXPECT_EQ(actual.scannerName, expected.scannerName);
}

const std::string kLinksys =
    "( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\t01:22:09 (GMT)\t[ 24 73 49 ]\t# (  )\t0001\t00000040"
    "\t100\t110\t6";

// Across the cases: the flags must be four hex digits, so "00x1" and "011" leave the security
// unknown. A rate of 0 is unknown. An unparsable last channel falls back to the bit mask, so "six"
// with 00000800 gives 11.
INSTANTIATE_TEST_SUITE_P(Fields, ExportDetails,
    testing::Values(DetailsCase {"ThirteenFields", kDateLine, kLinksys, linksys()},
        DetailsCase {"PrivacyFlagIsEncrypted", kDateLine,
            "( silicon )\tBSS\t( 0f:30:bd:c1:3b:16 )\t01:25:10 (GMT)\t[ 29 78 49 ]\t# (  "
            ")\t0011\t00000040\t100\t110\t6",
            changed(linksys(),
                [](ApDetails& d) {
                    d.networkName = "silicon";
                    d.mac = "0f:30:bd:c1:3b:16";
                    // Flags 0011 instead of 0001 make the network encrypted, with levels 29 and 78
                    // giving snr 29 and signal -71.
                    d.security = Security::Encrypted;
                    d.firstSeen = "2004-06-05T01:25:10Z";
                    d.snrDb = 29;
                    d.signalDbm = -71;
                })},
        DetailsCase {"AdHocByTypeAndFlags", kDateLine,
            "( Richard )\tad-hoc\t( 4a:e2:7d:43:b0:49 )\t02:45:06 (GMT)\t[ 20 69 49 ]\t# (  "
            ")\t0422\t00000040\t100\t540\t6",
            changed(details("Richard", "4a:e2:7d:43:b0:49", Security::Open),
                [](ApDetails& d) {
                    // The type field reads ad-hoc with flags 0422. A rate of 540 gives 54000.
                    d.adHoc = true;
                    d.firstSeen = "2004-06-05T02:45:06Z";
                    d.snrDb = 20;
                    d.signalDbm = -80;
                    d.noiseDbm = -100;
                    d.dataRateKbps = 54000;
                    d.channel = 6;
                })},
        DetailsCase {"AdHocByFlagsAlone", "",
            "( bombolong )\t???\t( 02:02:aa:6f:e1:ed )\t21:18:32 (GMT)\t[ 13 69 56 ]\t# (  )\t0002\t0400\t0",
            changed(details("bombolong", "02:02:aa:6f:e1:ed", Security::Open),
                [](ApDetails& d) {
                    d.adHoc = true;
                    d.snrDb = 13;
                    d.signalDbm = -80;
                    d.noiseDbm = -93;
                    d.channel = 10;
                })},
        DetailsCase {"ElevenFieldsTakeTheChannelFromItsBit", "# $DateGMT: 2013-08-17",
            "( hhonors )\tBSS\t( 00:23:EA:7D:15:A0 )\t05:38:01 (GMT)\t[ 19 19 0 ]\t# ( Cisco Systems )\t0001\t0800\t0",
            changed(details("hhonors", "00:23:EA:7D:15:A0", Security::Open),
                [](ApDetails& d) {
                    // With neither a rate nor a last channel field, the channel comes from the
                    // single bit in 0800, giving 11. A noise of 0 leaves noise out, while signal
                    // 19 still gives -130.
                    d.firstSeen = "2013-08-17T05:38:01Z";
                    d.snrDb = 19;
                    d.signalDbm = -130;
                    d.channel = 11;
                    d.scannerName = "Cisco Systems";
                })},
        DetailsCase {"SeveralChannelBitsNameNoChannel", kDateLine,
            "( a )\tBSS\t( 00:01 )\t01:22:09 (GMT)\t[ 24 73 49 ]\t# (  )\t0001\t00000042\t100",
            changed(details("a", "00:01", Security::Open),
                [](ApDetails& d) {
                    // The mask 00000042 names two channels and no last channel field follows, so
                    // the channel ends up empty even though actual started at 99.
                    d.firstSeen = "2004-06-05T01:22:09Z";
                    d.snrDb = 24;
                    d.signalDbm = -76;
                    d.noiseDbm = -100;
                })},
        DetailsCase {"HiddenNetwork", kDateLine,
            "(  )\tBSS\t( 0f:40:96:44:c0:cc )\t01:24:16 (GMT)\t[ 16 65 49 ]\t# (  )\t0011\t00000040\t100\t110\t6",
            changed(linksys(),
                [](ApDetails& d) {
                    // A hidden network, "(  )", leaves the name empty.
                    d.networkName = "";
                    d.mac = "0f:40:96:44:c0:cc";
                    d.security = Security::Encrypted;
                    d.firstSeen = "2004-06-05T01:24:16Z";
                    d.snrDb = 16;
                    d.signalDbm = -84;
                })},
        DetailsCase {
            "NoDateLineLeavesTheTimeOut", "", kLinksys, changed(linksys(), [](ApDetails& d) { d.firstSeen.clear(); })},
        DetailsCase {"MalformedDateLineLeavesTheTimeOut", "# $DateGMT: 2004-13-05", kLinksys,
            changed(linksys(), [](ApDetails& d) { d.firstSeen.clear(); })},
        DetailsCase {"OtherCommentLinesChangeNothing", "# $Creator: Network Stumbler Version 0.4.0", kLinksys,
            changed(linksys(), [](ApDetails& d) { d.firstSeen.clear(); })},
        DetailsCase {"MalformedFlagsLeaveTheSecurityUnknown", kDateLine,
            "( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\t01:22:09 (GMT)\t[ 24 73 49 ]\t# (  "
            ")\t00x1\t00000040\t100\t110\t6",
            changed(linksys(), [](ApDetails& d) { d.security = Security::Unknown; })},
        DetailsCase {"ThreeDigitFlagsAreMalformed", kDateLine,
            "( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\t01:22:09 (GMT)\t[ 24 73 49 ]\t# (  )\t011\t00000040\t100\t110\t6",
            changed(linksys(), [](ApDetails& d) { d.security = Security::Unknown; })},
        DetailsCase {"MalformedTime", kDateLine,
            "( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\t25:22:09 (GMT)\t[ 24 73 49 ]\t# (  "
            ")\t0001\t00000040\t100\t110\t6",
            changed(linksys(), [](ApDetails& d) { d.firstSeen.clear(); })},
        DetailsCase {"LevelsOfAnotherShapeAreLeftOut", kDateLine,
            "( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\t01:22:09 (GMT)\t[  76  ]\t# (  )\t0001\t00000040\t100\t110\t6",
            changed(linksys(),
                [](ApDetails& d) {
                    // A level block that is not three numbers leaves all three levels out.
                    d.snrDb.reset();
                    d.signalDbm.reset();
                    d.noiseDbm.reset();
                })},
        DetailsCase {"NegativeLevelsAreLeftOut", kDateLine,
            "( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\t01:22:09 (GMT)\t[ 24 -73 49 ]\t# (  "
            ")\t0001\t00000040\t100\t110\t6",
            changed(linksys(),
                [](ApDetails& d) {
                    // A single negative level is enough to leave all three out.
                    d.snrDb.reset();
                    d.signalDbm.reset();
                    d.noiseDbm.reset();
                })},
        DetailsCase {"ZeroDataRateIsUnknown", kDateLine,
            "( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\t01:22:09 (GMT)\t[ 24 73 49 ]\t# (  )\t0001\t00000040\t100\t0\t6",
            changed(linksys(), [](ApDetails& d) { d.dataRateKbps.reset(); })},
        DetailsCase {"BadLastChannelFallsBackToTheBits", kDateLine,
            "( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\t01:22:09 (GMT)\t[ 24 73 49 ]\t# (  "
            ")\t0001\t00000800\t100\t110\tsix",
            changed(linksys(), [](ApDetails& d) { d.channel = 11; })},
        DetailsCase {"NameField", kDateLine,
            "( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\t01:22:09 (GMT)\t[ 24 73 49 ]\t# ( <b>lobby</b> )\t0001\t00000040"
            "\t100\t110\t6",
            changed(linksys(), [](ApDetails& d) { d.scannerName = "<b>lobby</b>"; })},
        DetailsCase {"OnlyTheFiveFieldsOfARecord", kDateLine, "( linksys )\tBSS\t( 0f:06:25:77:0d:1f )",
            details("linksys", "0f:06:25:77:0d:1f", Security::Unknown)}),
    CaseName());

// The reader hands every record its own details, dated by the last date
// line above it; a record's malformed optional fields never cost it.
TEST(ExportDetails, EveryRecordGetsItsOwnDetailsThroughTheReader)
{
    // Record a has flags "zzzz", record b has "garbage" where the levels belong, and record c has
    // only five fields. All three are still taken.
    const std::string text =
        "# $DateGMT: 2004-06-05\r\n"
        "N 1.5\tW 2.5\t( a )\tBSS\t( 00:01 )\t23:59:59 (GMT)\t[ 1 2 3 ]\t# (  )\tzzzz\r\n"
        "# $DateGMT: 2004-06-06\r\n"
        "N 1.5\tW 2.5\t( b )\tBSS\t( 00:02 )\t00:00:01 (GMT)\tgarbage\r\n"
        "N 1.5\tW 2.5\t( c )\tBSS\t( 00:03 )\r\n";
    std::vector<ApDetails> taken;
    // Only the details of each handed record are kept.
    const LogReadCounts counts = readExport(text, [&](ApRecord& record) { taken.push_back(record.details); });
    EXPECT_TRUE(counts.skipped.empty());
    ASSERT_EQ(taken.size(), 3u);
    // The first date line dates record a. The second dates record b, one second after midnight of
    // the next day.
    EXPECT_EQ(taken[0].firstSeen, "2004-06-05T23:59:59Z");
    EXPECT_EQ(taken[0].security, Security::Unknown);
    EXPECT_EQ(taken[0].snrDb, 1);
    EXPECT_EQ(taken[1].networkName, "b");
    EXPECT_EQ(taken[1].firstSeen, "2004-06-06T00:00:01Z");
    // The malformed levels leave snr out but do not cost record b.
    EXPECT_EQ(taken[1].snrDb, std::nullopt);
    EXPECT_EQ(taken[2].mac, "00:03");
    // Record c has no time field, so it gets no time even though a date line precedes it.
    EXPECT_EQ(taken[2].firstSeen, "");
}

} // namespace
