/*
 * Runs exports built to break escaping through one KeptConversion twice, as two files of a
 * session, and builds the expected record list by appending recordsOfExport's records once per
 * pass. The page and Earth document are then judged by the OutputInvariants checks, and each
 * inline script of the page goes through node --check. Each row's count is for one conversion, so
 * both passes compare against the same number. The two HostileExportChecks tests undo one escape
 * by hand to show that those checks report a fault.
 */
#include "conversion/Conversion.h"
#include "tests/checks/OutputInvariants.h"
#include "tests/robustness/PageScripts.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include "tests/support/KeptText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnivo;

// Exports written to break the page or the Earth document: every one is
// converted twice into one run, as two files of a session are, and both
// outputs must still hold everything (see OutputInvariants.h) and parse.

namespace {

using namespace std::string_literals;

constexpr const char* kSite = "https://maps.example.net";

// One tab-separated export line ending in CRLF: latitude, longitude, "( ssid )", BSS, "( mac )"
// and a time. The defaults give a valid point, so a case changes only the field it attacks.
std::string record(const std::string& ssid, const std::string& mac = "00:11:22:33:44:55",
    const std::string& latitude = "N 47.6062095", const std::string& longitude = "W 122.3320708")
{
    return latitude + "\t" + longitude + "\t( " + ssid + " )\tBSS\t( " + mac + " )\t18:01:00 (GMT)\r\n";
}

struct HostileExport : NamedCase {
    std::string bytes;
    std::size_t records; // taken from one conversion
};

// The same pass numbers come back in the second conversion, and "net1" in
// pass 12 meets "net11" in pass 2: every name must still be unique.
std::string collidingIdentifiers()
{
    std::string text = record("net11");
    // Ten fillers take passes 2 to 11, so net1 falls on pass 12. With net11 and the five records
    // after the fillers the export holds 1 + 10 + 5 = 16 records, the count its row gives.
    for (int pass = 2; pass <= 11; ++pass)
        text += record("filler");
    return text + record("net1") + record("a.b") + record("a_2Eb") + record("x1") + record("x1_2");
}

std::vector<HostileExport> hostileExports()
{
    // Each row's count equals its number of record() calls, and fixture rows state their own. The
    // "s" suffix on "nul\0byte" makes a std::string that keeps the NUL; a plain literal would end
    // the text at it.
    return {
        {"QuotesBackslashesAndScriptEnds",
            record("\"") + record("'") + record("\\") + record("\\\"); alert(1); //") + record("</script><script>x=1") +
                record("<!--") + record("]]>") + record("\\u0022") + record("`${x}`") + record("&amp;&#39;&"),
            10},
        {"LineBreaksAndControls",
            record("line\u2028separator") + record("para\u2029graph") + record("bell\a\v\f\x1b\x7f") +
                record("nul\0byte"s),
            4},
        {"NonAsciiText", record("Caf\u00e9 \u65e5\u672c \U0001F4F6 \u202Eevil \uFEFFbom e\u0301"), 1},
        {"InvalidUtf8ReadAsWindows1252", record("caf\xe9 \x80\x81\x8d\x9d\xff"), 1},
        {"PlaceholderWordsAndColons",
            record("nn.nnn") + record("-ww.www") + record("ssidx") + record("ssid1") + record("description") +
                record("a:b:c"),
            6},
        {"ScriptWordsAsNames",
            record("constructor") + record("__proto__") + record("var") + record("function") + record("Descr") +
                record("map") + record("icon"),
            7},
        {"CollidingIdentifiers", collidingIdentifiers(), 16},
        {"HostileMacs",
            record("a", "<b onclick=\"x\">&amp;'") + record("b", "\\u003C/script>") + record("c", "]]><!--") +
                record("d", "\xff\xfe"),
            4},
        {"XmlBreakers", record("]]>") + record("<![CDATA[") + record("&#0;&#x1;") + record("\x01\x0c\x1f"), 4},
        {"EveryHemisphere",
            record("ne", "m", "N 1.5", "E 2.5") + record("nw", "m", "N 1.5", "W 2.5") +
                record("se", "m", "S 1.5", "E 2.5") + record("sw", "m", "S 90", "W 180") +
                record("zero", "m", "S 0.0", "E 12"),
            5},
        {"RepositoryFixture", readTestFile(testDataPath("hostile_ssids_four_hemispheres.kivel")), 12},
        // Findings of the fuzzer, kept as fixtures.
        {"LeadingZeroDegrees", readTestFile(testDataPath("leading_zero_degrees.kivel")), 4},
    };
}

class HostileExportConversion : public testing::TestWithParam<HostileExport> { };

TEST_P(HostileExportConversion, OutputsHoldEveryRecordAndParse)
{
    const HostileExport& hostile = GetParam();
    KeptConversion converter(kSite);
    std::vector<ApRecord> records;
    // Both passes feed the same converter, so the outputs must hold every record twice, and the
    // records list is built the same way.
    for (int conversion = 1; conversion <= 2; ++conversion) {
        const LogReadCounts counts = converter.convertLog(hostile.bytes);
        EXPECT_EQ(counts.records, hostile.records);
        // The streamed message indexes the first skipped line, and gtest evaluates it only when
        // the expectation fails, that is, when the list is non-empty.
        EXPECT_TRUE(counts.skipped.empty()) << counts.skipped[0].lineNumber << ": " << counts.skipped[0].reason;
        for (const std::string& fault : readCountFaults(hostile.bytes, counts))
            ADD_FAILURE() << fault;
        const std::vector<ApRecord> taken = recordsOfExport(hostile.bytes);
        records.insert(records.end(), taken.begin(), taken.end());
    }

    const std::string page = converter.AssemblePage();
    for (const std::string& fault : mapPageFaults(page, pageHeadFor(kSite), records))
        ADD_FAILURE() << "map.html: " << fault;
    for (const std::string& fault : earthDocumentFaults(converter.BuildEarthDocument(), records))
        ADD_FAILURE() << "GoogleEarth.kml: " << fault;

    const std::vector<std::string> scripts = inlineScripts(page);
    // The page is expected to carry exactly three inline scripts. Scripts with a src attribute are
    // not counted by inlineScripts.
    ASSERT_EQ(scripts.size(), 3u);
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        // node checks a file, so each script is written to its own file in the scratch folder.
        const std::string error =
            scriptSyntaxError(scripts[i], scratchFolder() / ("script" + std::to_string(i) + ".js"));
        EXPECT_EQ(error, "") << "script " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileExportConversion, testing::ValuesIn(hostileExports()), CaseName());

// The checks above can fail: a page with one quote left unescaped is caught
// by both the page check and node.
TEST(HostileExportChecks, CatchAnUnescapedQuote)
{
    const std::string bytes = record("say \"hi");
    KeptConversion converter(kSite);
    converter.convertLog(bytes);
    std::string page = converter.AssemblePage();
    const std::size_t escaped = page.find("&quot;");
    ASSERT_NE(escaped, std::string::npos);
    // Swaps the first six-character &quot; for a bare quote, undoing one escape in a page that was
    // otherwise valid.
    page.replace(escaped, 6, "\"");

    EXPECT_FALSE(mapPageFaults(page, pageHeadFor(kSite), recordsOfExport(bytes)).empty());
    const std::vector<std::string> scripts = inlineScripts(page);
    ASSERT_EQ(scripts.size(), 3u);
    // The third inline script is the one where the stray quote must show as a syntax error.
    EXPECT_NE(scriptSyntaxError(scripts[2], scratchFolder() / "broken.js"), "");
}

TEST(HostileExportChecks, CatchAMarkupCharacterInTheEarthDocument)
{
    const std::string bytes = record("fish & chips");
    KeptConversion converter(kSite);
    converter.convertLog(bytes);
    std::string document = converter.BuildEarthDocument();
    const std::size_t escaped = document.find("&amp;");
    ASSERT_NE(escaped, std::string::npos);
    // A bare & no longer forms an entity, so the document is no longer well-formed XML.
    document.replace(escaped, 5, "&");
    const std::vector<std::string> faults = earthDocumentFaults(document, recordsOfExport(bytes));
    ASSERT_FALSE(faults.empty());
    // rfind at position 0 is a starts-with test: the first fault must be the XML parse failure.
    EXPECT_EQ(faults[0].rfind("not well-formed XML: ", 0), 0u) << faults[0];
}

} // namespace
