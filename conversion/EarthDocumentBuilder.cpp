/*
 * Collects one KML placemark per access point in m_kmlssids and joins the placemarks with the
 * header and footer, each trimmed of spaces, into one document, either whole or as three views.
 * takePlacemarks moves the placemarks gathered so far into the caller's string, so a writer can
 * send the document out while it grows.
 */
#include "EarthDocumentBuilder.h"

#include "EarthDocumentTemplates.h"
#include "Escaping.h"
#include "TextTemplate.h"

namespace {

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
    // The last non-space is found because the first one was: for "  ab " first is 2 and last is 3,
    // giving substr(2, 2), "ab".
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

std::string_view EarthDocumentBuilder::documentHead() const { return trimSpaces(kmlheader); }

std::string_view EarthDocumentBuilder::documentFoot() const { return trimSpaces(kmlfooter); }

std::array<std::string_view, 3> EarthDocumentBuilder::documentParts() const
{
    return {documentHead(), trimSpaces(m_kmlssids), documentFoot()};
}

void EarthDocumentBuilder::takePlacemarks(std::string& placemarks)
{
    placemarks.clear();
    placemarks.swap(m_kmlssids);
}

std::string EarthDocumentBuilder::BuildEarthDocument() const
{
    std::string document;
    for (const std::string_view part : documentParts())
        document += part;
    return document;
}
