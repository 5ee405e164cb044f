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

// The id of the one Schema that every placemark's SchemaData follows.
constexpr std::string_view kSchemaId = "facts";

// Said by the placemark's own elements: its name, its style and folder,
// its TimeStamp.
bool isPlacemarkElement(std::string_view key) { return key == "name" || key == "class" || key == "first_seen"; }

} // namespace

DetailedEarthDocumentBuilder::DetailedEarthDocumentBuilder(
    std::string_view siteBase, TextSpools& spools, LayerSet layers)
    : m_siteBase(siteBase)
    , m_spools(spools)
    , m_layers(layers)
{
}

// The facts' fields in the order they first appear, each typed by its first
// value: a number's unit goes into the field's name as people read it,
// "Signal (dBm)", since the balloon shows the value alone.
const DetailedEarthDocumentBuilder::SchemaField& DetailedEarthDocumentBuilder::noteField(const ApFact& fact)
{
    if (const SchemaField* known = m_fields.find(fact.key))
        return *known;
    const std::string_view type = !fact.isNumber ? "string" : fact.value() == "true" ? "bool" : "double";
    const std::string opening = std::string("<SimpleData name=\"").append(fact.key).append("\">");
    return m_fields.add({fact.key, fact.label, fact.isNumber ? fact.unit : std::string_view(), type, opening});
}

void DetailedEarthDocumentBuilder::addAccessPoint(const ApRecord& record, const std::vector<ApFact>& facts)
{
    const ApClass apClass = classOf(record);
    std::unique_ptr<TextSpool>& spool = record.details.watched
        ? m_watchedPlacemarks[static_cast<std::size_t>(record.layer)]
        : m_placemarks[static_cast<std::size_t>(apClass)];
    if (!spool)
        spool = m_spools.make();

    m_placemark.assign("    <Placemark><name>");
    appendXmlText(m_placemark, titleOf(record));
    m_placemark += "</name>";
    if (!record.details.firstSeen.empty()) {
        m_placemark += "<TimeStamp><when>";
        appendXmlText(m_placemark, record.details.firstSeen);
        m_placemark += "</when></TimeStamp>";
    }
    m_placemark.append("<styleUrl>#").append(classKey(apClass)).append("</styleUrl>");
    bool hasData = false;
    m_fields.restart();
    for (const ApFact& fact : facts) {
        if (isPlacemarkElement(fact.key))
            continue;
        const SchemaField& field = noteField(fact);
        if (!hasData)
            m_placemark.append("<ExtendedData><SchemaData schemaUrl=\"#").append(kSchemaId).append("\">");
        hasData = true;
        m_placemark += field.opening;
        appendXmlText(m_placemark, fact.value());
        m_placemark += "</SimpleData>";
    }
    if (hasData)
        m_placemark += "</SchemaData></ExtendedData>";
    m_placemark.append("<Point><coordinates>").append(record.Longitude).append(",").append(record.Latitude);
    m_placemark += "</coordinates></Point></Placemark>\r\n";
    spool->write(m_placemark);
}

void DetailedEarthDocumentBuilder::addPath(const DrivePath& path)
{
    for (const std::vector<PathPoint>& line : path) {
        m_pathPlacemarks += "    <Placemark><styleUrl>#path</styleUrl>";
        m_pathPlacemarks += "<LineString><tessellate>1</tessellate><coordinates>";
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0)
                m_pathPlacemarks += ' ';
            appendCoordinate(m_pathPlacemarks, line[i].longitude);
            m_pathPlacemarks += ',';
            appendCoordinate(m_pathPlacemarks, line[i].latitude);
        }
        m_pathPlacemarks += "</coordinates></LineString></Placemark>\r\n";
    }
}

// The XML declaration, the styles and the Schema.
std::string DetailedEarthDocumentBuilder::documentHead() const
{
    std::string head(kDocumentHead);
    for (const ApClass apClass : classesFor(m_layers)) {
        head.append("  <Style id=\"").append(classKey(apClass)).append("\">\r\n");
        head += "    <IconStyle><Icon><href>";
        appendXmlText(head, m_siteBase);
        head.append("/map/class-").append(classKey(apClass)).append(".png</href></Icon>");
        head.append(kHotSpot).append("</IconStyle>\r\n  </Style>\r\n");
    }
    if (!m_pathPlacemarks.empty())
        head += kPathStyle;
    if (m_fields.slots().empty())
        return head;
    head.append("  <Schema name=\"").append(kSchemaId).append("\" id=\"").append(kSchemaId).append("\">\r\n");
    for (const SchemaField& field : m_fields.slots()) {
        head.append("    <SimpleField type=\"").append(field.type).append("\" name=\"").append(field.key);
        head.append("\"><displayName>").append(field.label);
        if (!field.unit.empty())
            head.append(" (").append(field.unit.substr(1)).append(")");
        head += "</displayName></SimpleField>\r\n";
    }
    head += "  </Schema>\r\n";
    return head;
}

void DetailedEarthDocumentBuilder::writeDocument(TextSink& sink)
{
    sink.write(documentHead());
    if (!m_pathPlacemarks.empty()) {
        sink.write("  <Folder>\r\n    <name>Path</name>\r\n");
        sink.write(m_pathPlacemarks);
        sink.write("  </Folder>\r\n");
    }
    if (m_layers.isWifiOnly()) {
        writeFolders(sink, Layer::Wifi);
    } else {
        for (const Layer layer : kLayers) {
            if (!m_layers.has(layer))
                continue;
            sink.write(std::string("  <Folder>\r\n    <name>").append(layerLabel(layer)).append("</name>\r\n"));
            writeFolders(sink, layer);
            sink.write("  </Folder>\r\n");
        }
    }
    sink.write(kDocumentFoot);
}

// The layer's Watched folder, then a folder for each of its classes.
void DetailedEarthDocumentBuilder::writeFolders(TextSink& sink, Layer layer)
{
    if (const std::unique_ptr<TextSpool>& watched = m_watchedPlacemarks[static_cast<std::size_t>(layer)])
        writeFolder(sink, "Watched", *watched);
    for (const ApClass apClass : classesFor(m_layers)) {
        const std::unique_ptr<TextSpool>& placemarks = m_placemarks[static_cast<std::size_t>(apClass)];
        if (placemarks && layerOf(apClass) == layer)
            writeFolder(sink, classLabel(apClass), *placemarks);
    }
}

void DetailedEarthDocumentBuilder::writeFolder(TextSink& sink, std::string_view name, TextSpool& placemarks)
{
    sink.write(std::string("  <Folder>\r\n    <name>").append(name).append("</name>\r\n"));
    static_cast<void>(placemarks.copyTo(sink));
    sink.write("  </Folder>\r\n");
}

} // namespace tarnivo
