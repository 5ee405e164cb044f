#include "tests/support/ConvertCommandRun.h"

#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <set>

using namespace tarnivo;

namespace {

const std::string kWigleHeader =
    "WigleWifi-1.4,appRelease=2.26,model=Pixel\n"
    "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,"
    "AltitudeMeters,AccuracyMeters,Type\n";

std::string wigleRow(const std::string& ssid, const std::string& type, const std::string& latitude = "47.6205",
    const std::string& longitude = "-122.3493")
{
    return "00:11:22:33:44:55," + ssid + ",[ESS],2024-05-01 12:00:00,6,-70," + latitude + "," + longitude + ",12,4," +
        type + "\n";
}

const std::string kNetxmlWithProbe =
    "<?xml version=\"1.0\"?>\n<detection-run>\n"
    "<wireless-network type=\"probe\"><BSSID>00:11:22:33:44:66</BSSID>"
    "</wireless-network>\n</detection-run>\n";

class ConvertLogs : public testing::Test {
protected:
    void SetUp() override { m_folder = scratchFolder(); }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    std::string write(const std::string& name, const std::string& contents)
    {
        writeTestFile(path(name), contents);
        m_inputs.insert(name);
        return path(name);
    }

    // True when the folder holds anything besides the logs written into it.
    bool wroteOutput() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
            if (m_inputs.count(entry.path().filename().string()) == 0)
                return true;
        }
        return false;
    }

    std::string wrote() const { return ". Wrote " + path("map.html") + " and " + path("GoogleEarth.kml") + "\n"; }

    std::filesystem::path m_folder;
    std::set<std::string> m_inputs;
};

TEST_F(ConvertLogs, PutsLogsOfEveryFormatOnOneMap)
{
    const std::string summary = write("a.kivel", readTestFile(testDataPath("gpsbabel-netstumbler.kivel")));
    const std::string wigle = write("b.kivel", readTestFile(testDataPath("stumbler-tsv-wigle.csv")));
    const std::string netxml = write("c.netxml", readTestFile(testDataPath("kis2kml-kismet.netxml")));
    const CommandRun run = convert({summary, wigle, netxml, "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Converted 3 files: 53 access points taken, 0 lines skipped, 14 GSM rows left out" + wrote());
}

TEST_F(ConvertLogs, CountsWhatItLeavesOutByKind)
{
    const std::string wigle = write("a.csv",
        kWigleHeader + wigleRow("buds", "BLE") + wigleRow("home", "WIFI") + wigleRow("tower", "GSM") +
            wigleRow("watch", "BLE") + wigleRow("nofix", "WIFI", "0", "0") + wigleRow("far", "WIFI", "95"));
    const std::string netxml = write("b.netxml", kNetxmlWithProbe);
    const CommandRun run = convert({wigle, netxml, "-o", m_folder.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
        wigle + ":8: skipped: latitude is not decimal degrees from -90 to 90\n" + netxml +
            ": no access points found\n");
    EXPECT_EQ(run.out,
        "Converted 2 files: 1 access point taken, 1 line skipped, 2 BLE rows, 1 GSM row, 1 row without a fix and 1 "
        "probe left out" +
            wrote());
}

struct RefusedCase : NamedCase {
    const char* fileName;
    std::string contents;
    // What follows "FILE" on standard error.
    std::string message;
};

class ConvertLogsRefused : public ConvertLogs, public testing::WithParamInterface<RefusedCase> { };

// The whole run stops at the file: earlier good files or not, nothing is
// written, whatever outputs are asked for.
TEST_P(ConvertLogsRefused, WritesNothing)
{
    const RefusedCase& c = GetParam();
    const std::string good = write("good.kivel", readTestFile(testDataPath("stumbler-tsv-wigle.csv")));
    const std::string bad = write(c.fileName, c.contents);
    const std::vector<std::vector<std::string>> optionSets = {{}, {"--details"}, {"--details", "--one-per-ap"}};
    for (const std::vector<std::string>& options : optionSets) {
        SCOPED_TRACE(testing::Message() << "with " << testing::PrintToString(options));
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.end(), {good, bad, "-o", m_folder.string()});
        const CommandRun run = convert(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, bad + c.message + "\n");
        EXPECT_FALSE(wroteOutput());
    }
}

const std::string kNotALog =
    ": not a log Tarnivo can read (expected a wi-scan summary export, a WiGLE CSV or a Kismet netxml)";

INSTANTIATE_TEST_SUITE_P(Files, ConvertLogsRefused,
    testing::Values(RefusedCase {"OtherCsv", "export.kivel", "BSSID,ESSID,Lat,Lon\n00:11,home,47.6,-122.3\n", kNotALog},
        RefusedCase {"OtherXml", "doc.kivel", "<?xml version=\"1.0\"?>\n<kml><Document/></kml>\n", kNotALog},
        RefusedCase {"MalformedNetxml", "log.netxml",
            "<?xml version=\"1.0\"?>\n<detection-run>\n<wireless-network><BSSID>x</bssid>\n", ":3:29: mismatched tag"},
        RefusedCase {"ExternalEntity", "log.netxml",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE detection-run [<!ENTITY e SYSTEM \"/etc/hostname\">]>\n"
            "<detection-run><wireless-network><SSID><essid>&e;</essid></SSID></wireless-network></detection-run>\n",
            ":2:59: the log declares entities, which a netxml never does"},
        RefusedCase {"WigleWithoutCoordinates", "log.csv", "WigleWifi-1.4,appRelease=1\nMAC,SSID,Type\n",
            ":2: not a WiGLE column line: MAC, SSID, CurrentLatitude and CurrentLongitude are needed"}),
    CaseName());

} // namespace
