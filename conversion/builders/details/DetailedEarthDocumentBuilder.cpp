#include "conversion/builders/details/DetailedEarthDocumentBuilder.h"

#include "conversion/builders/Escaping.h"
#include "conversion/model/CoordinateText.h"

namespace tarnivo {

namespace {

constexpr std::string_view kDocumentHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\r\n"
    "<Document>\r\n"
    "  <name>Access points</name>\r\n"
    "  <open>1</open>\r\n";

// The document's last line end is the file's, as for the default document.
constexpr std::string_view kDocumentFoot =
    "</Document>\r\n"
    "</kml>";

// The icons' map point is the dot at (4, 16) from the top left of the
// 33 x 38 image; KML counts from the bottom left.
constexpr std::string_view kHotSpot = "<hotSpot x=\"4\" y=\"22\" xunits=\"pixels\" yunits=\"pixels\"/>";

// The path is drawn in a dark blue under the icons' colours, wide enough to
// see from afar.
constexpr std::string_view kPathStyle =
    "  <Style id=\"path\">\r\n"
    "    <LineStyle><color>ffb0501e</color><width>3</width></LineStyle>\r\n"
    "  </Style>\r\n";

} // namespace

DetailedEarthDocumentBuilder::DetailedEarthDocumentBuilder(std::string_view siteBase)
    : m_siteBase(siteBase)
{
}

// The facts as HTML, which Google Earth shows in the placemark's balloon:
// values are escaped for HTML here, and the whole once more for XML.
void DetailedEarthDocumentBuilder::appendDescription(const std::vector<ApFact>& facts)
{
    m_html.clear();
    for (const ApFact& fact : facts) {
        if (!m_html.empty())
            m_html += "<br/>";
        m_html.append(fact.label).append(": ");
        if (fact.shown.empty()) {
            appendXmlText(m_html, fact.value);
            m_html += fact.unit;
        } else {
            m_html += fact.shown;
        }
    }
}

void DetailedEarthDocumentBuilder::addAccessPoint(const ApRecord& record)
{
    const ApClass apClass = classOf(record.details);
    std::string& out = m_placemarks[static_cast<std::size_t>(apClass)];
    collectFacts(record, m_facts);
    appendDescription(m_facts);

    out += "    <Placemark>\r\n      <name>";
    appendXmlText(out, titleOf(record.details));
    out += "</name>\r\n      <description>";
    appendXmlText(out, m_html);
    out += "</description>\r\n";
    if (!record.details.firstSeen.empty()) {
        out += "      <TimeStamp><when>";
        appendXmlText(out, record.details.firstSeen);
        out += "</when></TimeStamp>\r\n";
    }
    out.append("      <styleUrl>#").append(classKey(apClass)).append("</styleUrl>\r\n");
    out += "      <ExtendedData>\r\n";
    for (const ApFact& fact : m_facts) {
        out.append("        <Data name=\"").append(fact.key).append("\"><displayName>").append(fact.label);
        out += "</displayName><value>";
        appendXmlText(out, fact.value);
        out += "</value></Data>\r\n";
    }
    out += "      </ExtendedData>\r\n";
    out.append("      <Point><coordinates>").append(record.Longitude).append(",").append(record.Latitude);
    out += "</coordinates></Point>\r\n    </Placemark>\r\n";
}

void DetailedEarthDocumentBuilder::addPath(const DrivePath& path)
{
    for (const std::vector<PathPoint>& line : path) {
        m_pathPlacemarks += "    <Placemark>\r\n      <styleUrl>#path</styleUrl>\r\n";
        m_pathPlacemarks += "      <LineString><tessellate>1</tessellate><coordinates>";
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0)
                m_pathPlacemarks += ' ';
            appendCoordinate(m_pathPlacemarks, line[i].longitude);
            m_pathPlacemarks += ',';
            appendCoordinate(m_pathPlacemarks, line[i].latitude);
        }
        m_pathPlacemarks += "</coordinates></LineString>\r\n    </Placemark>\r\n";
    }
}

void DetailedEarthDocumentBuilder::writeDocument(TextSink& sink) const
{
    std::string part(kDocumentHead);
    for (const ApClass apClass : kApClasses) {
        part.append("  <Style id=\"").append(classKey(apClass)).append("\">\r\n");
        part += "    <IconStyle><Icon><href>";
        appendXmlText(part, m_siteBase);
        part.append("/map/class-").append(classKey(apClass)).append(".png</href></Icon>");
        part.append(kHotSpot).append("</IconStyle>\r\n  </Style>\r\n");
    }
    if (!m_pathPlacemarks.empty())
        part += kPathStyle;
    sink.write(part);
    if (!m_pathPlacemarks.empty()) {
        sink.write("  <Folder>\r\n    <name>Path</name>\r\n");
        sink.write(m_pathPlacemarks);
        sink.write("  </Folder>\r\n");
    }
    for (const ApClass apClass : kApClasses) {
        const std::string& placemarks = m_placemarks[static_cast<std::size_t>(apClass)];
        if (placemarks.empty())
            continue;
        part.assign("  <Folder>\r\n    <name>").append(classLabel(apClass)).append("</name>\r\n");
        sink.write(part);
        sink.write(placemarks);
        sink.write("  </Folder>\r\n");
    }
    sink.write(kDocumentFoot);
}

} // namespace tarnivo
