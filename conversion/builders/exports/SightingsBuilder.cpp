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

constexpr std::string_view kWatched = ", \"watched\": true";

// A transmitter's key as a spooled line starts with it: one spelling per
// address, after its layer but for Wi-Fi's (a phone's Bluetooth and Wi-Fi
// may share an address, and are two), and no tab or line end, whatever a
// log's MAC field held.
std::string lineKey(std::string_view mac, Layer layer)
{
    std::string key = layer == Layer::Wifi ? std::string() : std::string(layerName(layer)) + ' ';
    key += macKey(mac);
    for (char& c : key) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return key;
}

} // namespace

// Writes spooled lines into the file: those of excluded MACs left out, those
// of watched ones marked, CR LF between them.
class SightingsBuilder::MergedLines : public TextSink {
public:
    explicit MergedLines(const SightingsBuilder& builder)
        : m_builder(builder)
    {
    }

    void write(std::string_view text) override
    {
        for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
            m_line += text.substr(0, end);
            writeLine();
            m_line.clear();
            text.remove_prefix(end + 1);
        }
        m_line += text;
    }

private:
    void writeLine()
    {
        const std::size_t tab = m_line.find('\t');
        const std::string key = m_line.substr(0, tab);
        if (m_builder.m_excludedMacs.count(key) != 0)
            return;
        std::string_view feature = std::string_view(m_line).substr(tab + 1);
        m_builder.m_sink.write(m_hasLines ? "\r\n" : "");
        m_hasLines = true;
        if (m_builder.m_watchedMacs.count(key) == 0 || feature.find(kWatched) != std::string_view::npos) {
            m_builder.m_sink.write(feature);
            return;
        }
        // The mark goes last among the properties, as for a line marked as
        // it came: before the closing "}}".
        m_builder.m_sink.write(feature.substr(0, feature.size() - 2));
        m_builder.m_sink.write(kWatched);
        m_builder.m_sink.write("}}");
    }

    const SightingsBuilder& m_builder;
    std::string m_line;
    bool m_hasLines = false;
};

SightingsBuilder::SightingsBuilder(TextSink& sink, TextSpools& spools, LayerSet layers)
    : m_sink(sink)
    , m_spools(spools)
    , m_layered(!layers.isWifiOnly())
{
}

// Without a list, no later record can leave a sighting out or mark it, so
// the lines go straight into the file as they would without merging.
void SightingsBuilder::mergeRecords(bool listed)
{
    if (listed)
        m_mergedLines = m_spools.make();
}

void SightingsBuilder::add(const ApRecord& record)
{
    if (m_mergedLines && record.details.watched)
        m_watchedMacs.insert(lineKey(record.details.mac, record.layer));
}

void SightingsBuilder::addExcluded(const ApRecord& record)
{
    if (m_mergedLines)
        m_excludedMacs.insert(lineKey(record.details.mac, record.layer));
}

void SightingsBuilder::finish()
{
    if (!m_mergedLines)
        return;
    MergedLines lines(*this);
    // A spool that cannot give its lines back fails the file (TextSpool.h).
    static_cast<void>(m_mergedLines->copyTo(lines));
}

void SightingsBuilder::startLog(std::string_view fileName)
{
    m_fileProperty.clear();
    appendTextProperty(m_fileProperty, "file", fileName);
}

void SightingsBuilder::addSighting(const ApDetails& accessPoint, Layer layer, const Sighting& sighting)
{
    // One spelling per address, so that engines group a MAC's sightings
    // whichever logs they came from.
    const std::optional<MacAddress> address = MacAddress::parse(accessPoint.mac);
    if (m_mergedLines) {
        m_line.clear();
        if (address && layer == Layer::Wifi)
            address->appendText(m_line);
        else
            m_line.assign(lineKey(accessPoint.mac, layer));
        m_line += '\t';
    } else {
        m_line.assign(m_hasLines ? "\r\n" : "");
        m_hasLines = true;
    }
    m_line += "{\"type\": \"Feature\", \"geometry\": {\"type\": \"Point\", \"coordinates\": [";
    appendCoordinate(m_line, sighting.place.longitude);
    m_line += ", ";
    appendCoordinate(m_line, sighting.place.latitude);
    m_line += "]}, \"properties\": {";
    if (m_layered)
        m_line.append("\"layer\": \"").append(layerName(layer)).append("\", ");
    // A cell tower's field holds its cell key, as in the GeoJSON file.
    m_line += layer == Layer::Cell ? "\"cell_key\": \"" : "\"mac\": \"";
    if (address)
        address->appendText(m_line);
    else
        appendJsonText(m_line, accessPoint.mac);
    m_line += '"';
    if (!isHiddenName(accessPoint.networkName))
        appendTextProperty(m_line, "name", accessPoint.networkName);
    if (sighting.signalDbm)
        m_line.append(", \"signal_dbm\": ").append(std::to_string(*sighting.signalDbm));
    if (sighting.time) {
        if (m_lastTimeProperty.empty() || *sighting.time != m_lastTime || sighting.timeZone != m_lastTimeZone) {
            m_lastTime = *sighting.time;
            m_lastTimeZone = sighting.timeZone;
            m_lastTimeProperty.clear();
            appendTextProperty(m_lastTimeProperty, "time", loggedTimeText(m_lastTime, m_lastTimeZone));
        }
        m_line += m_lastTimeProperty;
    }
    m_line += m_fileProperty;
    if (accessPoint.watched)
        m_line += kWatched;
    m_line += "}}";
    if (m_mergedLines)
        m_mergedLines->write(m_line.append("\n"));
    else
        m_sink.write(m_line);
}

} // namespace tarnivo
