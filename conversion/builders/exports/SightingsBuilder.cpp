#include "conversion/builders/exports/SightingsBuilder.h"

#include "conversion/builders/AccessPointClass.h"
#include "conversion/builders/Escaping.h"
#include "conversion/model/CoordinateText.h"
#include "conversion/model/LoggedTime.h"
#include "conversion/model/MacAddress.h"

namespace tarnivo {

namespace {

void appendTextProperty(std::string& out, std::string_view key, std::string_view value)
{
    out.append(", \"").append(key).append("\": \"");
    appendJsonText(out, value);
    out += '"';
}

} // namespace

SightingsBuilder::SightingsBuilder(TextSink& sink)
    : m_sink(sink)
{
}

void SightingsBuilder::startLog(std::string_view fileName)
{
    m_fileProperty.clear();
    appendTextProperty(m_fileProperty, "file", fileName);
}

void SightingsBuilder::addSighting(const ApDetails& accessPoint, const Sighting& sighting)
{
    m_line.assign(m_hasLines ? "\r\n" : "");
    m_hasLines = true;
    m_line += "{\"type\": \"Feature\", \"geometry\": {\"type\": \"Point\", \"coordinates\": [";
    appendCoordinate(m_line, sighting.place.longitude);
    m_line += ", ";
    appendCoordinate(m_line, sighting.place.latitude);
    m_line += "]}, \"properties\": {\"mac\": \"";
    // One spelling per address, so that engines group a MAC's sightings
    // whichever logs they came from.
    appendJsonText(m_line, MacAddress::parse(accessPoint.mac) ? macKey(accessPoint.mac) : accessPoint.mac);
    m_line += '"';
    if (!isHiddenName(accessPoint.networkName))
        appendTextProperty(m_line, "name", accessPoint.networkName);
    if (sighting.signalDbm)
        m_line.append(", \"signal_dbm\": ").append(std::to_string(*sighting.signalDbm));
    if (sighting.time)
        appendTextProperty(m_line, "time", loggedTimeText(*sighting.time, sighting.timeZone));
    m_line += m_fileProperty;
    if (accessPoint.watched)
        m_line += ", \"watched\": true";
    m_line += "}}";
    m_sink.write(m_line);
}

} // namespace tarnivo
