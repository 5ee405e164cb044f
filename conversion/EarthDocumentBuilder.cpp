#include "EarthDocumentBuilder.h"

#include "Escaping.h"
#include "TextTemplate.h"

namespace {

constexpr std::string_view kmlheader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                       "<kml xmlns=\"http://earth.google.com/kml/2.0\">\r\n"
                                       "<Folder>\r\n"
                                       "  <name>Net Stumbler WIFI Spots</name>\r\n"
                                       "  <open>1</open>\r\n";

constexpr std::string_view kmlpoi = "<Placemark>\r\n"
                                    "  <name>ssid</name>\r\n"
                                    "  <LookAt>\r\n"
                                    "    <longitude>-ww.www</longitude>\r\n"
                                    "    <latitude>nn.nnn</latitude>\r\n"
                                    "    <range>257.5878419607383</range>\r\n"
                                    "    <tilt>1.008243925823915e-010</tilt>\r\n"
                                    "    <heading>-3.98301222860542e-014</heading>\r\n"
                                    "  </LookAt>\r\n"
                                    "  <styleUrl>root://styleMaps#default+nicon=0x307+hicon=0x317</styleUrl>\r\n"
                                    "  <Point>\r\n"
                                    "    <coordinates>-ww.www,nn.nnn,0</coordinates>\r\n"
                                    "  </Point>\r\n"
                                    "</Placemark>\r\n";

constexpr std::string_view kmlfooter = "</Folder>\r\n"
                                       "</kml>\r\n";

// "-ww.www" stands for the signed longitude: the template's "-" is the sign
// of a western longitude, so the placeholder takes it with it.
const TextTemplate& placemarkTemplate()
{
    static const TextTemplate filler(kmlpoi, {"-ww.www", "nn.nnn", "ssid"});
    return filler;
}

std::string_view trimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

void EarthDocumentBuilder::AddPlacemark(const ApRecord& record)
{
    m_name.assign("SSID:");
    appendXmlText(m_name, record.Ssid);
    m_name += "| MAC: ";
    appendXmlText(m_name, record.MacText);
    placemarkTemplate().appendFilled(m_kmlssids, {record.Longitude, record.Latitude, m_name});
}

std::array<std::string_view, 3> EarthDocumentBuilder::documentParts() const
{
    return {trimSpaces(kmlheader), trimSpaces(m_kmlssids), trimSpaces(kmlfooter)};
}

std::string EarthDocumentBuilder::BuildEarthDocument() const
{
    std::string document;
    for (const std::string_view part : documentParts())
        document += part;
    return document;
}
