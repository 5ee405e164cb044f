/*
 * Tests readWigleCsv by feeding it whole log texts and collecting each ApRecord it hands to the
 * callback. The returned LogReadCounts is then checked for failure text, the record count, skipped
 * lines with their line numbers and reasons, per-kind left-out counts, and unread times. The cases
 * cover pre-header and column-line detection, columns found by name rather than position, CSV
 * quoting and encodings, layer selection, timestamp parsing, and logs of several sections joined
 * end to end.
 */
#include "conversion/readers/wigle/WigleCsvReader.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnivo;

namespace {

const std::string kPreHeader14 =
    "WigleWifi-1.4,appRelease=2.26,model=Pixel,release=11,device=p,display=d,board=b,"
    "brand=google\n";
const std::string kColumns14 =
    "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,"
    "AltitudeMeters,AccuracyMeters,Type\n";
const std::string kHeader14 = kPreHeader14 + kColumns14;

// A 1.4 row with the given MAC, SSID field, coordinates and type.
std::string row(const std::string& ssidField, const std::string& latitude = "47.6205",
    const std::string& longitude = "-122.3493", const std::string& type = "WIFI",
    const std::string& mac = "00:11:22:33:44:55")
{
    // Every row carries the same AuthMode, time, channel 6, RSSI -70, altitude 12.5 and accuracy
    // 4. Only the SSID field, position, type and MAC vary.
    return mac + "," + ssidField + ",[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:00,6,-70," + latitude + "," + longitude +
        ",12.5,4," + type + "\n";
}

// The five record fields the row cases compare, kept as the strings the reader produced.
struct Taken {
    std::string latitude;
    std::string longitude;
    std::string networkName;
    std::string ssid;
    std::string macText;
};

// One log text and everything expected back from reading it.
struct RowCase : NamedCase {
    std::string log;
    std::vector<Taken> taken;
    // "line: reason" for each row skipped.
    std::vector<std::string> skipped;
    // "count singular" for each kind left out.
    std::vector<std::string> leftOut;
};

// The expected record for an unchanged row("home"). MacText carries a trailing space after the
// MAC, as the reader gives it.
const Taken kSpaceNeedle {"47.6205", "-122.3493", "home", "home", "00:11:22:33:44:55 "};

// The same position and MAC as kSpaceNeedle, but with a different display name and Ssid. In the
// cases below, Ssid drops spaces and hyphens while networkName keeps them: "a,b-c, d" becomes
// "a,bc,d", and an empty SSID becomes "nullid".
Taken named(const std::string& networkName, const std::string& ssid)
{
    Taken taken = kSpaceNeedle;
    taken.networkName = networkName;
    taken.ssid = ssid;
    return taken;
}

// Renders a skip exactly as the test renders each SkippedLine, for example skip(3, reason) gives
// "3: reason".
std::string skip(int line, const char* reason) { return std::to_string(line) + ": " + reason; }

class WigleCsvRow : public testing::TestWithParam<RowCase> { };

// Every case must read without failure, and the record count must equal the number of callback
// calls.
TEST_P(WigleCsvRow, TakesSkipsOrLeavesOutTheRow)
{
    const RowCase& c = GetParam();
    std::vector<Taken> taken;
    const LogReadCounts counts = readWigleCsv(c.log, [&](ApRecord& record) {
        taken.push_back({record.Latitude, record.Longitude, record.details.networkName, record.Ssid, record.MacText});
    });
    EXPECT_EQ(counts.failure, "");
    // Asserted so the loop below never indexes past the shorter vector.
    ASSERT_EQ(taken.size(), c.taken.size());
    EXPECT_EQ(counts.records, taken.size());
    for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(taken[i].latitude, c.taken[i].latitude) << "record " << i;
        EXPECT_EQ(taken[i].longitude, c.taken[i].longitude) << "record " << i;
        EXPECT_EQ(taken[i].networkName, c.taken[i].networkName) << "record " << i;
        EXPECT_EQ(taken[i].ssid, c.taken[i].ssid) << "record " << i;
        EXPECT_EQ(taken[i].macText, c.taken[i].macText) << "record " << i;
    }
    std::vector<std::string> skipped;
    // Skips and left-out kinds are flattened to strings so that a whole list compares in one
    // EXPECT_EQ and prints readably on a mismatch.
    for (const SkippedLine& line : counts.skipped)
        skipped.push_back(std::to_string(line.lineNumber) + ": " + line.reason);
    EXPECT_EQ(skipped, c.skipped);
    std::vector<std::string> leftOut;
    for (const LeftOutCount& kind : counts.leftOut)
        leftOut.push_back(std::to_string(kind.count) + " " + kind.singular);
    EXPECT_EQ(leftOut, c.leftOut);
}

// Extra fields are absorbed into an unquoted SSID ("a,b-c, d"), but a quoted SSID followed by more
// fields is skipped as too many. An unclosed quote costs only its own row, while a closed quote
// may span CR/LF line breaks. A Latin-1 byte E9 comes back as UTF-8 C3 A9. Rows at 0,0, at empty
// positions or at 0.000000 count as without a fix, yet latitude 0.0 with a real longitude is kept.
// Blank lines and a repeated column line are neither records nor skips.
INSTANTIATE_TEST_SUITE_P(Rows, WigleCsvRow,
    testing::Values(RowCase {"Version14ColumnLine", kHeader14 + row("home"), {kSpaceNeedle}, {}, {}},
        RowCase {"Version16ColumnLine",
            "WigleWifi-1.6,appRelease=2.70,model=Pixel,release=14,device=p,display=d,board=b,brand=google,"
            "star=Sol,body=3,subBody=0\n"
            "MAC,SSID,AuthMode,FirstSeen,Channel,Frequency,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,"
            "AccuracyMeters,RCOIs,MfgrId,Type\n"
            "00:11:22:33:44:55,home,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:00,6,2437,-70,47.6205,-122.3493,12.5,4,,"
            "76,WIFI\n",
            {kSpaceNeedle}, {}, {}},
        RowCase {"NoPreHeader", kColumns14 + row("home"), {kSpaceNeedle}, {}, {}},
        RowCase {"RenamedAndReorderedColumns",
            "SSID,MAC,Latitude,Longitude,Type\nhome,00:11:22:33:44:55,47.6205,-122.3493,WIFI\n", {kSpaceNeedle}, {},
            {}},
        RowCase {"QuotedSsidWithComma", kHeader14 + row("\"cafe, bar\""), {named("cafe, bar", "cafe,bar")}, {}, {}},
        RowCase {"QuotedSsidWithDoubledQuote", kHeader14 + row("\"say \"\"hi\"\"\""),
            {named("say \"hi\"", "say\"hi\"")}, {}, {}},
        RowCase {"RawSsidWithCommas", kHeader14 + row("a,b-c, d"), {named("a,b-c, d", "a,bc,d")}, {}, {}},
        RowCase {"EmptySsid", kHeader14 + row(""), {named("", "nullid")}, {}, {}},
        RowCase {"BluetoothAndCellRows",
            kHeader14 + row("buds", "47.6205", "-122.3493", "BLE") + row("home") +
                row("Globe", "14.6520894", "121.04639696", "GSM", "51502_30204_209979898") +
                row("watch", "47.6205", "-122.3493", "BT") + row("5G", "47.6205", "-122.3493", "NR") +
                row("beacon", "47.6205", "-122.3493", "LORA"),
            {kSpaceNeedle}, {}, {"2 Bluetooth device", "2 cell tower", "1 LORA row"}},
        RowCase {"EmptyType", kHeader14 + row("home", "47.6205", "-122.3493", ""), {}, {}, {"1 untyped row"}},
        RowCase {"ZeroZeroAndEmptyPositions",
            kHeader14 + row("home", "0", "0") + row("home", "", "") + row("home", "0.000000", "0.000000") +
                row("home", "0.0", "-122.3493"),
            {{"0.0", "-122.3493", "home", "home", "00:11:22:33:44:55 "}}, {}, {"3 row without a fix"}},
        RowCase {"LatitudeOutOfRange", kHeader14 + row("home", "91.5") + row("home"), {kSpaceNeedle},
            {skip(3, WigleSkipReason::kBadLatitude)}, {}},
        RowCase {
            "NonNumericLatitude", kHeader14 + row("home", "47,6205"), {}, {skip(3, WigleSkipReason::kBadLatitude)}, {}},
        RowCase {"LongitudeOutOfRange", kHeader14 + row("home", "47.6205", "-180.5"), {},
            {skip(3, WigleSkipReason::kBadLongitude)}, {}},
        RowCase {"CrLfLineEnds",
            "WigleWifi-1.4,appRelease=1\r\n" +
                std::string("MAC,SSID,CurrentLatitude,"
                            "CurrentLongitude,Type\r\n") +
                "00:11:22:33:44:55,home,47.6205,-122.3493,WIFI\r\n",
            {kSpaceNeedle}, {}, {}},
        RowCase {"Utf8ByteOrderMark", "\xEF\xBB\xBF" + kHeader14 + row("home"), {kSpaceNeedle}, {}, {}},
        RowCase {"Latin1Byte", kHeader14 + row("caf\xE9 net"), {named("caf\xC3\xA9 net", "caf\xC3\xA9net")}, {}, {}},
        RowCase {"Utf8Ssid", kHeader14 + row("caf\xC3\xA9"), {named("caf\xC3\xA9", "caf\xC3\xA9")}, {}, {}},
        RowCase {"TooFewFields", kHeader14 + "00:11:22:33:44:55,home,[ESS],2024-05-01 12:00:00,6,-70,47.6\n", {},
            {skip(3, WigleSkipReason::kTooFewFields)}, {}},
        RowCase {"QuotedSsidAndTooManyFields", kHeader14 + row("\"home\",x"), {},
            {skip(3, WigleSkipReason::kTooManyFields)}, {}},
        RowCase {"UnclosedQuote", kHeader14 + row("\"home"), {}, {skip(3, WigleSkipReason::kUnclosedQuote)}, {}},
        RowCase {"UnclosedQuoteLeavesTheNextRows", kHeader14 + row("\"home") + row("home"), {kSpaceNeedle},
            {skip(3, WigleSkipReason::kUnclosedQuote)}, {}},
        RowCase {"LineBreaksInAQuotedSsid", kHeader14 + row("\"a\r\nb\nc\"") + row("\"home\""),
            {named("a\r\nb\nc", "a\r\nb\nc"), kSpaceNeedle}, {}, {}},
        RowCase {"BlankLinesAndRepeatedColumnLine", kHeader14 + "\n" + kColumns14 + row("home") + "\n", {kSpaceNeedle},
            {}, {}}),
    CaseName());

// Rows of every Type, as the WiGLE app's 1.6 logs hold them, with every
// layer asked for: each row a record of its layer, with what that layer's
// columns give.
TEST(WigleCsvReader, ReadsEachTypeIntoItsLayerWhenAskedFor)
{
    // One row of each Type in the 1.6 layout, where Frequency sits before RSSI and MfgrId before
    // Type.
    const std::string log =
        "WigleWifi-1.6,appRelease=2.70,model=Pixel 7,release=14,device=panther,display=d,"
        "board=b,brand=google,star=Sol,body=3,subBody=0\n"
        "MAC,SSID,AuthMode,FirstSeen,Channel,Frequency,RSSI,CurrentLatitude,CurrentLongitude,"
        "AltitudeMeters,AccuracyMeters,RCOIs,MfgrId,Type\n"
        "00:11:22:33:44:55,home,[WPA2-PSK-CCMP][ESS],2024-05-01 12:00:00,6,2437,-70,47.6,-122.3,"
        "12,4,,,WIFI\n"
        "00:11:22:33:44:55,Pixel Buds,Misc [LE],2024-05-01 12:00:01,0,0,-80,47.6,-122.3,12,4,,224,"
        "BLE\n"
        "c4:7d:4f:38:da:e1,Car Kit,Headphones,2024-05-01 12:00:02,0,0,-60,47.6,-122.3,12,4,,,BT\n"
        "310410_56967_4118917,AT&T,WCDMA;310410,2024-05-01 12:00:03,4435,4435,-95,47.6,-122.3,12,4,"
        ",,WCDMA\n"
        "310260_12345_0001,T-Mobile,LTE;310260,2024-05-01 12:00:04,66786,66786,-100,47.6,-122.3,"
        "12,4,,,LTE\n"
        "ff:ff:00:00:00:01,meter,,2024-05-01 12:00:05,0,0,-90,47.6,-122.3,12,4,,,LORA\n";
    std::vector<std::string> taken;
    // All three layers are asked for, so only the LORA row is left out.
    const LogReadCounts counts = readWigleCsv(
        log,
        [&taken](ApRecord& record) {
            const ApDetails& d = record.details;
            // The rendered line holds the layer name, MAC, name, security as an integer, the
            // channel or "-", the cell network and cell channel number or "-", the Bluetooth
            // manufacturer, and the signal. The signal shows 0 when absent.
            taken.push_back(std::string(layerName(record.layer)) + ' ' + d.mac + " | " + d.networkName +
                " | security " + std::to_string(static_cast<int>(d.security)) + " ch " +
                (d.channel ? std::to_string(*d.channel) : "-") + " | " + d.cellNetwork + ' ' +
                (d.cellChannelNumber ? std::to_string(*d.cellChannelNumber) : "-") + " | " + d.bluetoothManufacturer +
                " | " + std::to_string(d.signalDbm.value_or(0)));
        },
        {}, LayerSet::wifiOnly().with(Layer::Bluetooth).with(Layer::Cell));
    // Cell rows take AuthMode as cellNetwork and Channel as cellChannelNumber. A BLE row takes
    // MfgrId 224 as bluetoothManufacturer. Only the Wi-Fi row gets a channel and a nonzero
    // security.
    EXPECT_EQ(taken,
        (std::vector<std::string> {"wifi 00:11:22:33:44:55 | home | security 6 ch 6 |  - |  | -70",
            "bluetooth 00:11:22:33:44:55 | Pixel Buds | security 0 ch - |  - | 224 | -80",
            "bluetooth c4:7d:4f:38:da:e1 | Car Kit | security 0 ch - |  - |  | -60",
            "cell 310410_56967_4118917 | AT&T | security 0 ch - | WCDMA;310410 4435 |  | -95",
            "cell 310260_12345_0001 | T-Mobile | security 0 ch - | LTE;310260 66786 |  | -100"}));
    ASSERT_EQ(counts.leftOut.size(), 1u);
    EXPECT_EQ(counts.leftOut[0].singular, "LORA row");

    // Wi-Fi left out when only the others are asked for.
    taken.clear();
    // named returns an optional, dereferenced here because "cell" is a valid name.
    const LogReadCounts cellsOnly = readWigleCsv(
        log, [&taken](ApRecord& record) { taken.push_back(record.details.mac); }, {}, *LayerSet::named("cell"));
    EXPECT_EQ(taken, (std::vector<std::string> {"310410_56967_4118917", "310260_12345_0001"}));
    // Three kinds are left out. Only the first two are checked here: one Wi-Fi network and two
    // Bluetooth devices, each reported with its plural wording.
    ASSERT_EQ(cellsOnly.leftOut.size(), 3u);
    EXPECT_EQ(cellsOnly.leftOut[0].count, 1u);
    EXPECT_EQ(cellsOnly.leftOut[0].plural, "Wi-Fi networks");
    EXPECT_EQ(cellsOnly.leftOut[1].count, 2u);
    EXPECT_EQ(cellsOnly.leftOut[1].plural, "Bluetooth devices");
}

TEST(Layers, AreNamedAsTheCommandLineListsThem)
{
    // A comma list of layer names matches regardless of order. An empty item, a trailing comma,
    // different letter case or an unknown name gives nullopt.
    EXPECT_EQ(LayerSet::named("wifi"), LayerSet::wifiOnly());
    EXPECT_EQ(LayerSet::named("bluetooth,cell,wifi"), LayerSet::wifiOnly().with(Layer::Bluetooth).with(Layer::Cell));
    EXPECT_FALSE(LayerSet::named("bluetooth").value().has(Layer::Wifi));
    for (const char* wrong : {"", "wifi,", "wifi,,cell", "WiFi", "gps"})
        EXPECT_EQ(LayerSet::named(wrong), std::nullopt) << wrong;
}

TEST(WigleCsvReader, FillsTheDetailsARowGives)
{
    std::vector<ApDetails> details;
    // The second row has an empty altitude and an "[IBSS]" AuthMode.
    const LogReadCounts counts = readWigleCsv(kHeader14 + row("home") +
            "02:11:87:64:11:03,Free Public WiFi,[IBSS],2013-04-29 15:59:54,1,-89,14.65267324,121.04649615,,7,WIFI\n",
        [&](ApRecord& record) { details.push_back(record.details); });
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[0].mac, "00:11:22:33:44:55");
    EXPECT_EQ(details[0].security, Security::Wpa2);
    EXPECT_FALSE(details[0].adHoc);
    EXPECT_EQ(details[0].channel, 6);
    EXPECT_EQ(details[0].signalDbm, -70);
    // The time is rewritten from "YYYY-MM-DD hh:mm:ss" into ISO form with a T and a trailing Z.
    EXPECT_EQ(details[0].firstSeen, "2024-05-01T12:00:00Z");
    EXPECT_EQ(details[0].altitudeMeters, 12.5);
    EXPECT_EQ(details[1].networkName, "Free Public WiFi");
    EXPECT_EQ(details[1].security, Security::Open);
    EXPECT_TRUE(details[1].adHoc);
    // An empty altitude stays absent instead of becoming 0.
    EXPECT_EQ(details[1].altitudeMeters, std::nullopt);
}

// One FirstSeen text, the firstSeen value the record should keep, and the expected count of unread
// times.
struct TimeCase : NamedCase {
    std::string firstSeen; // as the row writes it
    std::string kept;
    std::size_t timesNotRead;
};

class WigleCsvTime : public testing::TestWithParam<TimeCase> { };

// The row is always kept as a record even when its time is dropped. timesNotRead counts dropped
// non-empty times, so an empty time adds nothing.
TEST_P(WigleCsvTime, KeepsOnlyRealTimes)
{
    std::vector<std::string> kept;
    const LogReadCounts counts = readWigleCsv(
        kColumns14 + "00:11:22:33:44:55,home,[ESS]," + GetParam().firstSeen + ",6,-70,47.6,-122.3,,,WIFI\n",
        [&](ApRecord& record) { kept.push_back(record.details.firstSeen); });
    EXPECT_EQ(kept, std::vector<std::string> {GetParam().kept});
    EXPECT_EQ(counts.timesNotRead, GetParam().timesNotRead);
}

// Unpadded parts such as "2025-6-7 2:36:2" are padded to "2025-06-07T02:36:02Z". A two-digit year,
// a three-digit month, missing seconds or an out-of-range field are dropped. The two
// placeholder-looking dates are also dropped.
INSTANTIATE_TEST_SUITE_P(Texts, WigleCsvTime,
    testing::Values(TimeCase {"WigleApp", "2024-05-01 12:00:00", "2024-05-01T12:00:00Z", 0},
        TimeCase {"MarauderUnpadded", "2025-6-7 2:36:2", "2025-06-07T02:36:02Z", 0}, TimeCase {"Empty", "", "", 0},
        TimeCase {"WigleNoTime", "1970-01-01 00:00:00", "", 1},
        TimeCase {"ClockNeverSet", "1980-01-06 00:00:19", "", 1}, TimeCase {"Month13", "2024-13-01 00:00:00", "", 1},
        TimeCase {"Hour25", "2024-05-01 25:00:00", "", 1}, TimeCase {"NoSeconds", "2024-05-01 12:00", "", 1},
        TimeCase {"TwoDigitYear", "24-05-01 12:00:00", "", 1},
        TimeCase {"ThreeDigitMonth", "2024-005-01 12:00:00", "", 1}),
    CaseName());

// Logs joined with cat: each section's rows are read with its own columns
// and in the dialect its pre-header names, never with another's.
TEST(WigleCsvReader, ReadsJoinedLogsSectionBySection)
{
    // A 1.6 section whose plain "[WPA2]" is read in the Standard dialect, giving Wpa2.
    const std::string version16 =
        "WigleWifi-1.6,appRelease=2.70,model=Pixel,release=14,device=p,display=d,board=b,brand=google,"
        "star=Sol,body=3,subBody=0\n"
        "MAC,SSID,AuthMode,FirstSeen,Channel,Frequency,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,"
        "AccuracyMeters,RCOIs,MfgrId,Type\n"
        "00:11:22:33:44:66,office,[WPA2],2024-05-02 08:00:00,36,5180,-60,47.61,-122.34,20,4,,76,WIFI\n";
    // The pre-header names ESP32 Marauder, so this section's "[WPA2]" is read as Enterprise and
    // its unpadded time is accepted.
    const std::string marauder =
        "WigleWifi-1.4,appRelease=v1.4.4,model=ESP32 Marauder,release=v1.4.4,device=ESP32 Marauder,"
        "display=SPI TFT,board=ESP32 Marauder,brand=JustCallMeKoko\n" +
        kColumns14 + "00:11:22:33:44:77,campus,[WPA2],2025-6-7 2:36:2,1,-80,47.62,-122.35,0,5,WIFI\n";
    std::vector<ApRecord> records;
    const LogReadCounts counts = readWigleCsv(
        kHeader14 + row("home") + version16 + marauder, [&](ApRecord& record) { records.push_back(record); });
    EXPECT_EQ(counts.failure, "");
    EXPECT_TRUE(counts.skipped.empty());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].details.signalDbm, -70);
    // Position and signal come from the 1.6 columns by name, even though RSSI and the coordinates
    // sit one field later than in 1.4.
    EXPECT_EQ(records[1].Latitude, "47.61");
    EXPECT_EQ(records[1].Longitude, "-122.34");
    EXPECT_EQ(records[1].details.signalDbm, -60);
    EXPECT_EQ(records[1].details.security, Security::Wpa2);
    EXPECT_EQ(records[2].details.networkName, "campus");
    EXPECT_EQ(records[2].details.security, Security::Enterprise);
    EXPECT_EQ(records[2].details.firstSeen, "2025-06-07T02:36:02Z");
}

TEST(WigleCsvReader, LeavesOutTheRowsOfALaterSectionWithoutItsColumns)
{
    std::vector<std::string> names;
    const LogReadCounts counts = readWigleCsv(kHeader14 + row("home") + kPreHeader14 + "MAC,SSID,Type\n" + row("lost") +
            row("lost too") + kHeader14 + row("found"),
        [&](ApRecord& record) { names.push_back(record.details.networkName); });
    EXPECT_EQ(counts.failure, "");
    EXPECT_EQ(names, (std::vector<std::string> {"home", "found"}));
    ASSERT_EQ(counts.skipped.size(), 1u);
    EXPECT_EQ(counts.skipped[0].lineNumber, 5u);
    EXPECT_STREQ(counts.skipped[0].reason, WigleSkipReason::kNotAColumnLine);
    ASSERT_EQ(counts.leftOut.size(), 1u);
    EXPECT_EQ(counts.leftOut[0].count, 2u);
    EXPECT_EQ(counts.leftOut[0].plural, "rows under an unreadable column line");
}

TEST(WigleCsvReader, FailsWithoutTheColumnsItNeeds)
{
    bool anyRecord = false;
    // When the first column line lacks a required column, the whole read fails and no record is
    // produced. A later section with the same problem only causes a skip.
    const LogReadCounts counts = readWigleCsv(
        "WigleWifi-1.4,appRelease=1\nMAC,SSID,RSSI,Type\nx,y,-70,WIFI\n", [&](ApRecord&) { anyRecord = true; });
    EXPECT_EQ(counts.failureMessage("log"),
        "log:2: not a WiGLE column line: MAC, SSID, CurrentLatitude and CurrentLongitude are needed");
    EXPECT_FALSE(anyRecord);
}

} // namespace
