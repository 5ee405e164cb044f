#pragma once

#include "conversion/builders/RecordOutputs.h"
#include "conversion/builders/default/EarthDocumentBuilder.h"
#include "conversion/builders/default/MapPageBuilder.h"
#include "conversion/model/TextSink.h"

#include <string_view>

namespace tarnivo {

// map.html and GoogleEarth.kml, as the windows and tarnivo-convert without
// details write them: every record a marker and a placemark, the map
// centred on the run's first access point. The page has no notion of
// layers: it shows the Wi-Fi access points alone, whatever layers are asked
// for, while the document has a folder per layer.
class DefaultOutputs : public RecordOutputs {
public:
    DefaultOutputs(
        std::string_view siteBase, TextSink& page, TextSink& document, LayerSet layers = LayerSet::wifiOnly());

    bool detailed() const override { return false; }
    void add(const ApRecord& record) override;
    // The default outputs draw no path.
    void addPath(const DrivePath&) override { }
    // Writes the page's and the document's ends into their sinks.
    void finish() override;

    const MapPageBuilder& mapPage() const { return m_mapPage; }
    const EarthDocumentBuilder& earthDocument() const { return m_earthDocument; }

    // The builders' state, to set the run back to it after a conversion
    // given up. The sinks' texts are their owner's to set back.
    struct Checkpoint {
        MapPageBuilder mapPage;
        EarthDocumentBuilder earthDocument;
    };
    Checkpoint checkpoint() const { return {m_mapPage, m_earthDocument}; }
    void restore(const Checkpoint& checkpoint);

private:
    TextSink& m_page;
    TextSink& m_document;
    MapPageBuilder m_mapPage;
    EarthDocumentBuilder m_earthDocument;
};

} // namespace tarnivo
