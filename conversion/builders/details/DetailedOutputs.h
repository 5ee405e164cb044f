#pragma once

#include "conversion/builders/RecordOutputs.h"
#include "conversion/builders/details/AccessPointFacts.h"
#include "conversion/builders/details/DetailedEarthDocumentBuilder.h"
#include "conversion/builders/details/DetailedMapPageBuilder.h"
#include "conversion/builders/details/GeoJsonBuilder.h"
#include "conversion/model/TextSink.h"
#include "conversion/model/TextSpool.h"

#include <string_view>
#include <vector>

namespace tarnivo {

// The page, the KML document and the GeoJSON with what the logs tell of
// each access point, and the drive path. The page keeps its data block's
// columns until the last record, the document its placemarks in
// documentSpools, one per class; the GeoJSON is written as records come.
class DetailedOutputs : public RecordOutputs {
public:
    DetailedOutputs(std::string_view siteBase, TextSink& page, TextSink& document, TextSpools& documentSpools,
        TextSink& geoJson, LayerSet layers = LayerSet::wifiOnly());

    bool detailed() const override { return true; }
    void startLog(std::string_view fileName) override;
    void add(const ApRecord& record) override;
    void addPath(const DrivePath& path) override;
    void finish() override;

private:
    TextSink& m_document;
    DetailedMapPageBuilder m_pageBuilder;
    DetailedEarthDocumentBuilder m_documentBuilder;
    GeoJsonBuilder m_geoJsonBuilder;
    std::vector<ApFact> m_facts;
};

} // namespace tarnivo
