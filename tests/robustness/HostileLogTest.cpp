/*
 * Builds WiGLE CSV and netxml logs around hostile network names and MACs and reads each one once
 * with readLog, keeping the records the reader itself takes. The same bytes are then converted
 * with a KeptConversion, and the page and Earth document are checked against those records. Each
 * inline script must pass node --check, so that script inside a network name stays text. Each
 * case's count checks both the reader and the conversion.
 */
#include "conversion/readers/LogReader.h"
#include "tests/checks/OutputInvariants.h"
#include "tests/robustness/PageScripts.h"
#include "tests/support/CaseName.h"
#include "tests/support/KeptText.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnivo;

// WiGLE CSV and netxml logs written to break the page or the Earth
// document: the outputs must hold every record the reader took (see
// OutputInvariants.h), and the page's scripts must parse, so that script
// in a network name stays text.

namespace {

constexpr const char* kSite = "https://maps.example.net";

// Writes a header line, a column line, then one WIFI row per SSID field, all at one MAC and place.
// Fields go in exactly as given, quotes and commas included.
std::string wigle(const std::vector<std::string>& ssidFields, const std::string& mac = "00:11:22:33:44:55")
{
    std::string log =
        "WigleWifi-1.4,appRelease=2.26\nMAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,"
        "CurrentLongitude,AltitudeMeters,AccuracyMeters,Type\n";
    for (const std::string& ssid : ssidFields)
        log += mac + "," + ssid + ",[ESS],2024-05-01 12:00:00,6,-70,-33.8688,151.2093,12,4,WIFI\n";
    return log;
}

// Each essid is inserted as raw XML, so cases use entities and CDATA that the reader decodes. The
// ISO-8859-1 declaration lets the lone \xe9 bytes stand as Latin-1 text.
std::string netxml(const std::vector<std::string>& essids, const std::string& bssid = "00:11:22:33:44:55")
{
    std::string log = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<detection-run>\n";
    for (const std::string& essid : essids)
        log += "<wireless-network type=\"infrastructure\"><SSID><essid cloaked=\"false\">" + essid +
            "</essid></SSID><BSSID>" + bssid +
            "</BSSID><gps-info><peak-lat>51.5007</peak-lat><peak-lon>-0.1246</peak-lon></gps-info>"
            "</wireless-network>\n";
    return log + "</detection-run>\n";
}

struct HostileLog : NamedCase {
    std::string bytes;
    std::size_t records;
};

class HostileLogConversion : public testing::TestWithParam<HostileLog> { };

TEST_P(HostileLogConversion, OutputsHoldEveryRecordAndParse)
{
    const HostileLog& hostile = GetParam();
    std::vector<ApRecord> records;
    // The callback copies every record the reader hands out; an empty failure means the reader
    // took the log as a whole.
    const LogReadCounts read = readLog(hostile.bytes, [&](ApRecord& record) { records.push_back(record); });
    ASSERT_EQ(read.failure, "");
    ASSERT_EQ(records.size(), hostile.records);

    KeptConversion converter(kSite);
    // The conversion must count as many records as the reader alone produced.
    EXPECT_EQ(converter.convertLog(hostile.bytes).records, hostile.records);
    const std::string page = converter.AssemblePage();
    for (const std::string& fault : mapPageFaults(page, pageHeadFor(kSite), records))
        ADD_FAILURE() << "map.html: " << fault;
    for (const std::string& fault : earthDocumentFaults(converter.BuildEarthDocument(), records))
        ADD_FAILURE() << "GoogleEarth.kml: " << fault;
    const std::vector<std::string> scripts = inlineScripts(page);
    ASSERT_EQ(scripts.size(), 3u);
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const std::string error =
            scriptSyntaxError(scripts[i], scratchFolder() / ("script" + std::to_string(i) + ".js"));
        EXPECT_EQ(error, "") << "script " << i + 1;
    }
}

// Each row's count is the number of SSID or ESSID fields it gives.
INSTANTIATE_TEST_SUITE_P(Cases, HostileLogConversion,
    testing::Values(HostileLog {"WigleScriptInSsids",
                        wigle({"</script><script>alert(1)</script>", "\"\"\"); alert(1); //\"", "<!--", "]]>",
                            "\\u0022", "`${x}`", "a,\"b\",c", "caf\xe9 \x80"}),
                        8},
        HostileLog {"WigleHostileMac", wigle({"net"}, "<b onclick=\"x\">&amp;'"), 1},
        HostileLog {"NetxmlScriptInEssids",
            netxml({"&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;", "&quot;); alert(1); //",
                "<![CDATA[</script><!--]]>", "&#x2028;&#x2029;&#x7f;", "caf\xe9"}),
            5},
        HostileLog {"NetxmlHostileBssid", netxml({"net"}, "&lt;b onclick=&quot;x&quot;&gt;&amp;'"), 1}),
    CaseName());

} // namespace
