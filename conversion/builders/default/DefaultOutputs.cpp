/*
 * Routes each record to both builders: only Wi-Fi records reach the map page, which is centred on
 * the first of them, while every record becomes a placemark. finish writes both ends into the
 * sinks held since construction, and restore sets back builder state only, not sink text.
 */
#include "conversion/builders/default/DefaultOutputs.h"

namespace tarnivo {

DefaultOutputs::DefaultOutputs(std::string_view siteBase, TextSink& page, TextSink& document, LayerSet layers)
    : m_page(page)
    , m_document(document)
    , m_mapPage(siteBase, page)
    , m_earthDocument(document, layers)
{
}

void DefaultOutputs::add(const ApRecord& record)
{
    if (record.layer == Layer::Wifi) {
        m_mapPage.SetMapCenter(record.Latitude, record.Longitude);
        m_mapPage.AddMarker(record);
    }
    m_earthDocument.AddPlacemark(record);
}

void DefaultOutputs::finish()
{
    m_mapPage.writePageEnd(m_page);
    m_earthDocument.writeDocumentEnd(m_document);
}

void DefaultOutputs::restore(const Checkpoint& checkpoint)
{
    m_mapPage = checkpoint.mapPage;
    m_earthDocument = checkpoint.earthDocument;
}

} // namespace tarnivo
