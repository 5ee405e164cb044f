#include "conversion/builders/exports/GpxBuilder.h"

#include "conversion/builders/AccessPointClass.h"
#include "conversion/builders/Escaping.h"
#include "conversion/model/CoordinateText.h"
#include "conversion/model/LoggedTime.h"
#include "conversion/model/RecordFields.h"
#include "platform/ProgramVersion.h"

#include <charconv>

namespace tarnivo {

namespace {

// The document's last line end is the file's.
constexpr std::string_view kDocumentFoot = "</gpx>";

void appendMetres(std::string& out, double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

// GPX takes longitudes from -180 up to, not including, 180: the meridian
// that a log may call 180 is written as -180, the same place.
constexpr double kAntimeridian = 180;

void appendLongitude(std::string& out, std::string_view longitude)
{
    if (numberIn<double>(longitude) == kAntimeridian)
        out += "-180";
    else
        out += longitude;
}

void appendLongitude(std::string& out, double longitude)
{
    appendCoordinate(out, longitude == kAntimeridian ? -kAntimeridian : longitude);
}

// "WPA2, channel 6, MAC 00:0c:41:aa:bb:cc", as far as known; a cell
// tower's MAC field is its cell key.
void appendDescription(std::string& out, const ApRecord& record)
{
    const ApDetails& details = record.details;
    appendXmlText(out, classLabel(classOf(record)));
    if (details.channel)
        out.append(", channel ").append(std::to_string(*details.channel));
    if (!details.mac.empty()) {
        out += record.layer == Layer::Cell ? ", cell key " : ", MAC ";
        appendXmlText(out, details.mac);
    }
    if (details.watched)
        out += ", watched";
}

} // namespace

GpxBuilder::GpxBuilder(TextSink& sink)
    : m_sink(sink)
{
}

// The sink takes text only once its file is open, after the builders are
// made: the head comes with the first waypoint or the path.
void GpxBuilder::beginOnce()
{
    if (m_begun)
        return;
    m_begun = true;
    std::string head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<gpx version=\"1.1\" creator=\"Tarnivo ";
    head.append(kVersionText);
    head +=
        "\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd\">\r\n";
    m_sink.write(head);
}

void GpxBuilder::add(const ApRecord& record)
{
    beginOnce();
    const ApDetails& details = record.details;
    m_text.assign("  <wpt lat=\"").append(record.Latitude).append("\" lon=\"");
    appendLongitude(m_text, record.Longitude);
    m_text += "\">";
    if (details.altitudeMeters) {
        m_text += "<ele>";
        appendMetres(m_text, *details.altitudeMeters);
        m_text += "</ele>";
    }
    if (!details.firstSeen.empty() && zoneOfLoggedTime(details.firstSeen) == TimeZone::Utc)
        m_text.append("<time>").append(details.firstSeen).append("</time>");
    m_text += "<name>";
    appendXmlText(m_text, titleOf(record));
    m_text += "</name><desc>";
    appendDescription(m_text, record);
    m_text.append("</desc><type>").append(classKey(classOf(record)));
    if (details.watched)
        m_text += " watched";
    m_text += "</type></wpt>\r\n";
    m_sink.write(m_text);
}

void GpxBuilder::addPath(const DrivePath& path)
{
    beginOnce();
    if (path.empty())
        return;
    m_sink.write("  <trk><name>Path</name>\r\n");
    for (const std::vector<PathPoint>& line : path) {
        m_text.assign("    <trkseg>");
        for (const PathPoint& point : line) {
            m_text += "<trkpt lat=\"";
            appendCoordinate(m_text, point.latitude);
            m_text += "\" lon=\"";
            appendLongitude(m_text, point.longitude);
            m_text += "\"/>";
        }
        m_text += "</trkseg>\r\n";
        m_sink.write(m_text);
    }
    m_sink.write("  </trk>\r\n");
}

void GpxBuilder::finish()
{
    beginOnce();
    m_sink.write(kDocumentFoot);
}

} // namespace tarnivo
