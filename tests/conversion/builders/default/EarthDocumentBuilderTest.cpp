/*
 * Checks the Earth document built through KeptEarthDocument. AddPlacemark collects records, and
 * BuildEarthDocument writes a fixed header, one Placemark per record in the order added, then the
 * closing tags, with CRLF line ends. The tests compare whole lines for one record and for none,
 * then check signed coordinates, XML escaping of the name, and that building twice gives the same
 * text.
 */
#include "conversion/builders/default/EarthDocumentBuilder.h"

#include "tests/support/KeptText.h"
#include "tests/support/PageText.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

ApRecord record(const std::string& latitude, const std::string& longitude, const std::string& ssid,
    const std::string& macText = "00:11:22:33:44:55 ")
{
    // Builds a Wi-Fi record with pass 1 and an identifier of the SSID followed by 1; the MAC text
    // ends in a space, which the name line keeps.
    return {latitude, longitude, ssid, 1, ssid + "1", macText, Layer::Wifi, {}};
}

// Opening lines shared by every document, before any Placemark.
const std::vector<std::string> kHeader = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
    "<kml xmlns=\"http://earth.google.com/kml/2.0\">",
    "<Folder>",
    "  <name>Net Stumbler WIFI Spots</name>",
    "  <open>1</open>",
};

TEST(EarthDocumentBuilder, WorkedExample)
{
    KeptEarthDocument earth;
    earth.AddPlacemark(record("38.95941", "-98.26172", "homenet"));
    std::vector<std::string> expected = kHeader;
    // The name joins the SSID and the MAC text. LookAt gives longitude before latitude, while
    // coordinates list longitude, latitude and then altitude 0.
    expected.insert(expected.end(),
        {
            "<Placemark>",
            "  <name>SSID:homenet| MAC: 00:11:22:33:44:55 </name>",
            "  <LookAt>",
            "    <longitude>-98.26172</longitude>",
            "    <latitude>38.95941</latitude>",
            "    <range>257.5878419607383</range>",
            "    <tilt>1.008243925823915e-010</tilt>",
            "    <heading>-3.98301222860542e-014</heading>",
            "  </LookAt>",
            "  <styleUrl>root://styleMaps#default+nicon=0x307+hicon=0x317</styleUrl>",
            "  <Point>",
            "    <coordinates>-98.26172,38.95941,0</coordinates>",
            "  </Point>",
            "</Placemark>",
            "</Folder>",
            "</kml>",
        });
    const std::string document = earth.BuildEarthDocument();
    EXPECT_EQ(splitCrLfLines(document), expected);
    // The last line must also end with CRLF, which splitting into lines would not show.
    EXPECT_EQ(document.substr(document.size() - 2), "\r\n");
}

TEST(EarthDocumentBuilder, DocumentWithoutPlacemarks)
{
    std::vector<std::string> expected = kHeader;
    // With no placemarks, the Folder still opens and closes.
    expected.insert(expected.end(), {"</Folder>", "</kml>"});
    EXPECT_EQ(splitCrLfLines(KeptEarthDocument().BuildEarthDocument()), expected);
}

TEST(EarthDocumentBuilder, SouthAndEastAreSigned)
{
    KeptEarthDocument earth;
    earth.AddPlacemark(record("-33.86882", "151.20929", "cafe"));
    const std::string document = earth.BuildEarthDocument();
    EXPECT_NE(document.find("<longitude>151.20929</longitude>"), std::string::npos);
    EXPECT_NE(document.find("<latitude>-33.86882</latitude>"), std::string::npos);
    EXPECT_NE(document.find("<coordinates>151.20929,-33.86882,0</coordinates>"), std::string::npos);
}

TEST(EarthDocumentBuilder, NamesAreXmlText)
{
    KeptEarthDocument earth;
    earth.AddPlacemark(record("1", "2", "Tom&Jerry<ssid>]]>", "<mac> "));
    const std::vector<std::string> lines = splitCrLfLines(earth.BuildEarthDocument());
    // Index 6 is the first Placemark's name line. Ampersands and angle brackets become entities,
    // which also escapes the > of ]]>.
    EXPECT_EQ(lines[6], "  <name>SSID:Tom&amp;Jerry&lt;ssid&gt;]]&gt;| MAC: &lt;mac&gt; </name>");
}

TEST(EarthDocumentBuilder, PlacemarksAccumulateInOrder)
{
    KeptEarthDocument earth;
    earth.AddPlacemark(record("1", "2", "first"));
    earth.AddPlacemark(record("3", "4", "second"));
    const std::string document = earth.BuildEarthDocument();
    EXPECT_LT(document.find("SSID:first|"), document.find("SSID:second|"));
    // Building again gives identical text, so BuildEarthDocument does not use up the collected
    // placemarks.
    EXPECT_EQ(earth.BuildEarthDocument(), document);
}

} // namespace
