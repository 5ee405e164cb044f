/*
 * Checks MapPageBuilder, which writes a map page script. The page has a head loading resources
 * from a site, one map centre, and for each record a marker variable, its description string and a
 * click listener. Most tests use KeptMapPage and compare the lines after the head; the last drives
 * MapPageBuilder with a StringSink to watch the page being written as it grows. Cases cover
 * centring, coordinate signs and hemisphere letters, marker names turned into unique script
 * identifiers, escaping of hostile or non-ASCII names, and ASCII-only output.
 */
#include "conversion/builders/default/MapPageBuilder.h"

#include "tests/support/KeptText.h"
#include "tests/support/PageText.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tarnivo;

namespace {

constexpr const char* kSite = "https://maps.example.net";

ApRecord record(const std::string& latitude, const std::string& longitude, const std::string& ssid, int pass,
    const std::string& macText = "00:11:22:33:44:55 ")
{
    // The identifier is the SSID with the pass number appended, so a record for "homenet" with
    // pass 1 yields the marker ahomenet1.
    return {latitude, longitude, ssid, pass, ssid + std::to_string(pass), macText, Layer::Wifi, {}};
}

// Centres before adding the marker, for each record; only the first centre of a run sticks.
void add(MapPageBuilder& page, const ApRecord& r)
{
    page.SetMapCenter(r.Latitude, r.Longitude);
    page.AddMarker(r);
}

TEST(MapPageBuilder, WorkedExample)
{
    KeptMapPage page(kSite);
    add(page, record("38.95941", "-98.26172", "homenet", 1));
    // GPoint takes longitude first. The description keeps the signed numbers after a hemisphere
    // letter, here N and W for a positive latitude and a negative longitude, and colons in the MAC
    // become dashes. The EX comment line is the same text on the empty page below.
    const std::vector<std::string> expected = {
        "",
        "//Set the maps center view and zoom level: EX: Long 38.95940879245423, Lat -98.26171875",
        "    map.centerAndZoom(new GPoint(-98.26172, 38.95941), 3);",
        "",
        "//click on marker to show pop up text/html.",
        "var ahomenet1 = new GMarker(new GPoint(-98.26172,38.95941),icon);",
        "map.addOverlay(ahomenet1);",
        "var ahomenet1Descr =\"homenet<BR><BR>APMacID 00-11-22-33-44-55 <BR>GPS- N 38.95941, W -98.26172\";",
        "GEvent.addListener(ahomenet1, \"click\", function(){",
        "ahomenet1.openInfoWindowHtml(ahomenet1Descr);",
        "});",
        "",
        "",
        "//]]>",
        "</script>",
        "</body></html>",
    };
    EXPECT_EQ(linesAfterPageHead(page.AssemblePage()), expected);
}

TEST(MapPageBuilder, PageWithoutRecordsKeepsTheCentreUnfilled)
{
    const KeptMapPage page(kSite);
    const std::vector<std::string> expected = {
        "",
        "//Set the maps center view and zoom level: EX: Long 38.95940879245423, Lat -98.26171875",
        "    map.centerAndZoom(new GPoint(-ww.www, nn.nnn), 3);",
        "",
        "",
        "//]]>",
        "</script>",
        "</body></html>",
    };
    const std::string text = page.AssemblePage();
    EXPECT_EQ(linesAfterPageHead(text), expected);
    // The page ends with CRLF.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(MapPageBuilder, HeadLoadsEverythingFromTheSite)
{
    const std::string head = KeptMapPage(kSite).AssemblePage();
    // No @SITE@ placeholder may be left; each resource address is built from kSite.
    EXPECT_EQ(head.find("@SITE@"), std::string::npos);
    for (const char* address : {"https://maps.example.net/google.js", "https://maps.example.net/donate.html",
             "https://maps.example.net/map/test.png", "https://maps.example.net/map/mygooglemaplogo.png",
             "https://maps.example.net/mapfiles/dithshadow.gif"})
        EXPECT_NE(head.find(address), std::string::npos) << address;
}

TEST(MapPageBuilder, FirstCentreOfTheRunStays)
{
    KeptMapPage page(kSite);
    add(page, record("38.95941", "-98.26172", "one", 1));
    add(page, record("-33.86882", "151.20929", "two", 1));
    const std::string text = page.AssemblePage();
    // A later SetMapCenter does not move the centre, and markers stay in the order they were
    // added.
    EXPECT_NE(text.find("map.centerAndZoom(new GPoint(-98.26172, 38.95941), 3);"), std::string::npos);
    EXPECT_LT(text.find("var aone1 "), text.find("var atwo1 "));
}

TEST(MapPageBuilder, SouthAndEastAreSignedAndLabelled)
{
    KeptMapPage page(kSite);
    add(page, record("-33.8688200", "151.2092900", "cafe", 1));
    const std::string text = page.AssemblePage();
    EXPECT_NE(text.find("map.centerAndZoom(new GPoint(151.2092900, -33.8688200), 3);"), std::string::npos);
    EXPECT_NE(text.find("new GMarker(new GPoint(151.2092900,-33.8688200),icon);"), std::string::npos);
    // The letter follows the sign, S for a negative latitude and E for a positive longitude, and
    // the coordinate text is copied as given, trailing zeros included.
    EXPECT_NE(text.find("<BR>GPS- S -33.8688200, E 151.2092900\";"), std::string::npos);
}

struct NameCase : NamedCase {
    // Identifiers set on successive records; markerNames holds the expected declared variable
    // names, in the same order.
    std::vector<std::string> identifiers;
    std::vector<std::string> markerNames;
};

class MarkerName : public testing::TestWithParam<NameCase> { };

TEST_P(MarkerName, IsAValidUniqueScriptName)
{
    KeptMapPage page(kSite);
    for (const std::string& identifier : GetParam().identifiers) {
        ApRecord r = record("1.5", "-2.5", "x", 1);
        r.Identifier = identifier;
        page.AddMarker(r);
    }
    const std::string text = page.AssemblePage();
    std::vector<std::string> declared;
    // Finds each line starting "var a"; start skips "\nvar ", so the name keeps its leading a and
    // runs to the next space.
    for (std::size_t at = text.find("\nvar a"); at != std::string::npos; at = text.find("\nvar a", at + 1)) {
        const std::size_t start = at + 5;
        const std::string name = text.substr(start, text.find(' ', start) - start);
        // Description variables end in Descr and are skipped, so only marker names are collected.
        if (name.size() < 5 || name.compare(name.size() - 5, 5, "Descr") != 0)
            declared.push_back(name);
    }
    EXPECT_EQ(declared, GetParam().markerNames);
}

// A name gets an a prefix, and each character a script name cannot hold becomes _ plus its hex
// byte, so . becomes _2E and each UTF-8 byte of é is written separately. A name already taken,
// even one produced by this encoding, gets _2, _3 and so on.
INSTANTIATE_TEST_SUITE_P(Cases, MarkerName,
    testing::Values(NameCase {"PlainIdentifierStays", {"homenet1", "nullid12"}, {"ahomenet1", "anullid12"}},
        NameCase {
            "CoincidingIdentifiersGetASuffix", {"net112", "net112", "net112"}, {"anet112", "anet112_2", "anet112_3"}},
        NameCase {
            "CharactersAScriptNameCannotHold", {"my.net3", "a:b1", "x\"y2"}, {"amy_2Enet3", "aa_3Ab1", "ax_22y2"}},
        NameCase {"NonAscii", {"caf\u00e94"}, {"acaf_C3_A94"}},
        NameCase {"EncodedNameAlreadyTaken", {"x_2Ey1", "x.y1"}, {"ax_2Ey1", "ax_2Ey1_2"}},
        NameCase {"EmptyTokenIsStillAName", {"20"}, {"a20"}}),
    CaseName());

TEST(MapPageBuilder, HostileSsidStaysInsideItsString)
{
    KeptMapPage page(kSite);
    add(page, record("1.5", "-2.5", "\"</script><script>window.pwned=1</script>nn.nnn\\", 1, "<b>&amp; "));
    const std::vector<std::string> lines = linesAfterPageHead(page.AssemblePage());
    // Index 7 is the description line. The SSID is entity-escaped and its backslash doubled inside
    // the quoted string, while the marker name encodes every character. The nn.nnn inside the SSID
    // is left as it is, since inserted values are not searched again.
    EXPECT_EQ(lines[7],
        "var a_22_3C_2Fscript_3E_3Cscript_3Ewindow_2Epwned_3D1_3C_2Fscript_3Enn_2Ennn_5C1Descr "
        "=\"&quot;&lt;/script&gt;&lt;script&gt;window.pwned=1&lt;/script&gt;nn.nnn\\\\<BR><BR>APMacID "
        "&lt;b&gt;&amp;amp; <BR>GPS- N 1.5, W -2.5\";");
}

TEST(MapPageBuilder, PageIsAscii)
{
    KeptMapPage page(kSite);
    add(page, record("1.5", "-2.5", "Caf\u00e9\U0001F4F6\xff", 1, "\u00fc "));
    const std::string text = page.AssemblePage();
    // Every char must lie between 1 and 126, so NUL, non-ASCII and invalid UTF-8 must all be
    // escaped; the check holds whether char is signed or not.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c > 0 && c < 0x7F; }));
}

TEST(MapPageBuilder, ColonsInAMarkerBecomeDashes)
{
    KeptMapPage page(kSite);
    add(page, record("1.5", "-2.5", "a:b", 1, "00:11 "));
    const std::vector<std::string> lines = linesAfterPageHead(page.AssemblePage());
    // Colons become dashes in the shown SSID and MAC, while the marker name encodes the colon as
    // _3A.
    EXPECT_EQ(lines[7], "var aa_3Ab1Descr =\"a-b<BR><BR>APMacID 00-11 <BR>GPS- N 1.5, W -2.5\";");
}

// The page goes into its sink as it grows, head first once the map is
// centred, and can be completed again after more markers.
TEST(MapPageBuilder, WritesThePageAsItGrows)
{
    StringSink written;
    // This builder writes into the sink it is given rather than keeping the page.
    MapPageBuilder page(kSite, written);
    page.SetMapCenter("1.5", "-2.5");
    // Setting the centre alone writes nothing yet.
    EXPECT_EQ(written.text(), "");
    add(page, record("1.5", "-2.5", "a", 1));
    // After the first marker, the sink starts with the head for kSite and a CRLF.
    EXPECT_EQ(written.text().rfind(pageHeadFor(kSite) + "\r\n", 0), 0u);
    const std::string firstPage = wholePage(written, page);
    // Completing the page twice with no new markers gives the same text.
    EXPECT_EQ(wholePage(written, page), firstPage);
    add(page, record("3.5", "4.5", "b", 2));
    const std::vector<std::string> lines = linesAfterPageHead(wholePage(written, page));
    // After a second record the centre is still the first one, and the second marker's lines
    // follow the first's.
    EXPECT_EQ(lines[2], "    map.centerAndZoom(new GPoint(-2.5, 1.5), 3);");
    EXPECT_EQ(lines[5], "var aa1 = new GMarker(new GPoint(-2.5,1.5),icon);");
    EXPECT_EQ(lines[13], "var ab2 = new GMarker(new GPoint(4.5,3.5),icon);");
}

} // namespace
