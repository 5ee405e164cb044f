/*
 * Streams a GeoJSON FeatureCollection to the sink. The opening is written the first time a feature
 * arrives or at finish. Each feature is built in one reused string and written at once, and finish
 * closes the array. Each fact key's property-name text is built once, kept in FactSlots and reused
 * for later records.
 */
#include "conversion/builders/details/GeoJsonBuilder.h"

#include "conversion/builders/Escaping.h"
#include "conversion/model/CoordinateText.h"

namespace tarnivo {

namespace {

void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    appendJsonText(out, text);
    out += '"';
}

} // namespace

GeoJsonBuilder::GeoJsonBuilder(TextSink& sink, LayerSet layers)
    : m_sink(sink)
    , m_layered(!layers.isWifiOnly())
{
}

void GeoJsonBuilder::beginOnce()
{
    // Writing the opening only once lets finish run after any number of features, even none, which
    // gives an empty features array.
    if (!m_begun)
        m_sink.write("{\"type\": \"FeatureCollection\", \"features\": [");
    m_begun = true;
}

void GeoJsonBuilder::beginFeature()
{
    beginOnce();
    // The comma goes before every feature but the first, so the array never ends with one, and
    // each feature starts its own line.
    m_feature.assign(m_hasFeatures ? ",\r\n" : "\r\n");
    m_hasFeatures = true;
}

void GeoJsonBuilder::addAccessPoint(const ApRecord& record, const std::vector<ApFact>& facts)
{
    beginFeature();
    // The coordinates are the log's own decimal degrees, which are JSON
    // numbers as they stand: no rounding on the way.
    m_feature += "{\"type\": \"Feature\", \"geometry\": {\"type\": \"Point\", \"coordinates\": [";
    m_feature.append(record.Longitude).append(", ").append(record.Latitude);
    m_feature += "]}, \"properties\": {";
    if (m_layered)
        m_feature.append("\"layer\": \"").append(layerName(record.layer)).append("\"");
    m_properties.restart();
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const std::string& name = propertyName(facts[i].key);
        // The first property goes without the ", " before it.
        m_feature.append(name, i > 0 || m_layered ? 0 : 2, std::string::npos);
        // Numeric facts go in bare as JSON numbers; all others are quoted and escaped.
        if (facts[i].isNumber)
            m_feature += facts[i].value();
        else
            appendJsonString(m_feature, facts[i].value());
    }
    m_feature += "}}";
    m_sink.write(m_feature);
}

// ", \"key\": ", kept per key. The keys are the program's own names, letters
// and "_" (collectFacts), which JSON takes as they are.
const std::string& GeoJsonBuilder::propertyName(std::string_view key)
{
    if (const PropertyName* known = m_properties.find(key))
        return known->text;
    // A new key goes after the others, so records that give their keys in the same order find each
    // one with FactSlots' first comparison.
    return m_properties.add({key, std::string(", \"").append(key).append("\": ")}).text;
}

void GeoJsonBuilder::addPath(const DrivePath& path)
{
    // Each line of the path becomes a separate LineString feature, written as soon as it is built.
    for (const std::vector<PathPoint>& line : path) {
        beginFeature();
        m_feature += "{\"type\": \"Feature\", \"geometry\": {\"type\": \"LineString\", \"coordinates\": [";
        for (std::size_t i = 0; i < line.size(); ++i) {
            m_feature += i == 0 ? "[" : ", [";
            // GeoJSON positions put longitude first, then latitude.
            appendCoordinate(m_feature, line[i].longitude);
            m_feature += ", ";
            appendCoordinate(m_feature, line[i].latitude);
            m_feature += ']';
        }
        m_feature += "]}, \"properties\": {\"kind\": \"path\"}}";
        m_sink.write(m_feature);
    }
}

void GeoJsonBuilder::finish()
{
    beginOnce();
    m_sink.write("\r\n]}");
}

} // namespace tarnivo
