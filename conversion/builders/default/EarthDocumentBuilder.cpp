#include "conversion/builders/default/EarthDocumentBuilder.h"

#include "conversion/builders/AccessPointClass.h"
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

// A layer's folder within the document's, as the document's own is laid
// out.
std::string layerFolderStart(Layer layer)
{
    return std::string("<Folder>\r\n  <name>").append(layerLabel(layer)).append("</name>\r\n");
}

constexpr std::string_view kLayerFolderEnd = "</Folder>\r\n";

} // namespace

EarthDocumentBuilder::EarthDocumentBuilder(TextSink& document, LayerSet layers)
    : m_document(&document)
    , m_layers(layers)
{
}

// kmlheader, and with layers the start of the Wi-Fi folder when Wi-Fi is
// asked for.
void EarthDocumentBuilder::writeHead(TextSink& sink) const
{
    sink.write(kmlheader);
    if (!m_layers.isWifiOnly() && m_layers.has(Layer::Wifi))
        sink.write(layerFolderStart(Layer::Wifi));
}

void EarthDocumentBuilder::AddPlacemark(const ApRecord& record)
{
    m_name.assign("SSID:");
    appendXmlText(m_name, record.Ssid);
    m_name += "| MAC: ";
    appendXmlText(m_name, record.MacText);
    m_kmlpoi.clear();
    placemarkTemplate().appendFilled(m_kmlpoi, {record.Longitude, record.Latitude, m_name});
    if (record.layer != Layer::Wifi) {
        m_heldPlacemarks[static_cast<std::size_t>(record.layer)] += m_kmlpoi;
        return;
    }
    if (!m_headWritten) {
        writeHead(*m_document);
        m_headWritten = true;
    }
    m_document->write(m_kmlpoi);
}

void EarthDocumentBuilder::writeDocumentEnd(TextSink& end) const
{
    if (!m_headWritten)
        writeHead(end);
    if (!m_layers.isWifiOnly()) {
        if (m_layers.has(Layer::Wifi))
            end.write(kLayerFolderEnd);
        for (const Layer layer : kLayers) {
            if (layer == Layer::Wifi || !m_layers.has(layer))
                continue;
            end.write(layerFolderStart(layer));
            end.write(m_heldPlacemarks[static_cast<std::size_t>(layer)]);
            end.write(kLayerFolderEnd);
        }
    }
    end.write(kmlfooter);
}

} // namespace tarnivo
