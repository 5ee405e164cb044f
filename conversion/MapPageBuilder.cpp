#include "MapPageBuilder.h"

#include "Escaping.h"
#include "MapPageTemplates.h"
#include "PageHeadTemplate.h"

#include <algorithm>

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

MapPageBuilder::MapPageBuilder(std::string_view siteBase)
    : m_gH(TextTemplate(kPageHeadTemplate, {"@SITE@"}).filled({siteBase}))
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

    // The page shows every colon of a marker as "-": MAC separators, the
    // "GPS:" label, colons in a network name. The template itself has none.
    std::replace(m_ssidText.begin(), m_ssidText.end(), ':', '-');
    std::replace(m_windowText.begin(), m_windowText.end(), ':', '-');

    const std::string name = m_markerNames.claim(record.Identifier);
    markerTemplate().appendFilled(m_marker3, {name, m_ssidText, record.Longitude, record.Latitude, m_windowText});
    m_marker3 += kLineEnd;
}

std::array<std::string_view, 4> MapPageBuilder::pageHead() const { return {m_gH, kLineEnd, m_zoom, kLineEnd}; }

std::array<std::string_view, 2> MapPageBuilder::pageFoot() const { return {kLineEnd, footer}; }

std::array<std::string_view, 7> MapPageBuilder::pageParts() const
{
    const auto head = pageHead();
    const auto foot = pageFoot();
    return {head[0], head[1], head[2], head[3], m_marker3, foot[0], foot[1]};
}

void MapPageBuilder::takeMarkers(std::string& markers)
{
    markers.clear();
    markers.swap(m_marker3);
}

std::string MapPageBuilder::AssemblePage() const
{
    std::string page;
    for (const std::string_view part : pageParts())
        page += part;
    return page;
}
