#include "conversion/builders/default/MapPageBuilder.h"

#include "conversion/builders/Escaping.h"
#include "conversion/builders/default/MapPageTemplates.h"
#include "conversion/builders/default/PageHeadTemplate.h"

#include <algorithm>

namespace tarnivo {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// "-ww.www" stands for the signed longitude: the template's "-" is the sign
// of a western longitude, so the placeholder takes it with it.
const TextTemplate& zoomTemplate()
{
    static const TextTemplate filler(zoom, {"-ww.www", "nn.nnn"});
    return filler;
}

const TextTemplate& markerTemplate()
{
    static const TextTemplate filler(marker, {"ssidx", "ssid1", "-ww.www", "nn.nnn", "description"});
    return filler;
}

// A signed coordinate's hemisphere, as the marker's window labels it.
std::string_view hemisphere(std::string_view coordinate, std::string_view positive, std::string_view negative)
{
    return !coordinate.empty() && coordinate.front() == '-' ? negative : positive;
}

} // namespace

MapPageBuilder::MapPageBuilder(std::string_view siteBase, TextSink& page)
    : m_page(&page)
    , m_gH(TextTemplate(kPageHeadTemplate, {"@SITE@"}).filled({siteBase}))
    , m_zoom(zoom)
{
}

void MapPageBuilder::SetMapCenter(std::string_view Latitude, std::string_view Longitude)
{
    if (m_centred)
        return;
    m_zoom = zoomTemplate().filled({Longitude, Latitude});
    m_centred = true;
}

void MapPageBuilder::AddMarker(const ApRecord& record)
{
    m_ssidText.clear();
    appendScriptHtmlText(m_ssidText, record.Ssid);

    m_windowText.assign("APMacID ");
    appendScriptHtmlText(m_windowText, record.MacText);
    m_windowText += "<BR>GPS: ";
    m_windowText += hemisphere(record.Latitude, "N ", "S ");
    m_windowText += record.Latitude;
    m_windowText += ", ";
    m_windowText += hemisphere(record.Longitude, "E ", "W ");
    m_windowText += record.Longitude;

    // Kept on purpose: the page shows every colon of a marker as "-" (MAC
    // separators, the "GPS:" label, colons in a network name), as its maps
    // always have; the Earth document keeps them. The template has none.
    std::replace(m_ssidText.begin(), m_ssidText.end(), ':', '-');
    std::replace(m_windowText.begin(), m_windowText.end(), ':', '-');

    const std::string name = m_markerNames.claim(record.Identifier);
    m_marker2.clear();
    markerTemplate().appendFilled(m_marker2, {name, m_ssidText, record.Longitude, record.Latitude, m_windowText});
    m_marker2 += kLineEnd;
    // The head is final once the first marker is there: the map is centred
    // on the run's first access point.
    if (!m_headWritten) {
        writeHead(*m_page);
        m_headWritten = true;
    }
    m_page->write(m_marker2);
}

void MapPageBuilder::writeHead(TextSink& sink) const
{
    sink.write(m_gH);
    sink.write(kLineEnd);
    sink.write(m_zoom);
    sink.write(kLineEnd);
}

void MapPageBuilder::writePageEnd(TextSink& end) const
{
    if (!m_headWritten)
        writeHead(end);
    end.write(kLineEnd);
    end.write(footer);
}

} // namespace tarnivo
