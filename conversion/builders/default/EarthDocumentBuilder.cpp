#include "conversion/builders/default/EarthDocumentBuilder.h"

#include "conversion/builders/Escaping.h"
#include "conversion/builders/TextTemplate.h"
#include "conversion/builders/default/EarthDocumentTemplates.h"

namespace tarnivo {

namespace {

// "-ww.www" stands for the signed longitude: the template's "-" is the sign
// of a western longitude, so the placeholder takes it with it.
const TextTemplate& placemarkTemplate()
{
    static const TextTemplate filler(kmlpoi, {"-ww.www", "nn.nnn", "ssid"});
    return filler;
}

} // namespace

EarthDocumentBuilder::EarthDocumentBuilder(TextSink& document)
    : m_document(&document)
{
}

void EarthDocumentBuilder::AddPlacemark(const ApRecord& record)
{
    m_name.assign("SSID:");
    appendXmlText(m_name, record.Ssid);
    m_name += "| MAC: ";
    appendXmlText(m_name, record.MacText);
    m_kmlpoi.clear();
    placemarkTemplate().appendFilled(m_kmlpoi, {record.Longitude, record.Latitude, m_name});
    if (!m_headWritten) {
        m_document->write(kmlheader);
        m_headWritten = true;
    }
    m_document->write(m_kmlpoi);
}

void EarthDocumentBuilder::writeDocumentEnd(TextSink& end) const
{
    if (!m_headWritten)
        end.write(kmlheader);
    end.write(kmlfooter);
}

} // namespace tarnivo
