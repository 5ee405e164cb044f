/*
 * Builds the outputs that records go into and registers their files in an OutputSet.
 * addRecordOutputs always adds map.html and GoogleEarth.kml, and with details map.geojson as well.
 * DefaultOutputs passes each record to a SummaryConverter and ignores the path. DetailedOutputs
 * hands each record and the path to all three builders. finish writes the files' ends, and
 * fileNames lists the files in the order they are reported.
 */
#include "app/RecordOutputs.h"

#include "conversion/SummaryConverter.h"
#include "conversion/builders/details/DetailedEarthDocumentBuilder.h"
#include "conversion/builders/details/DetailedMapPageBuilder.h"
#include "conversion/builders/details/GeoJsonBuilder.h"
#include "output/OutputFiles.h"
#include "output/OutputSet.h"

namespace tarnivo {

namespace {

constexpr const char* kGeoJsonFileName = "map.geojson";

// The default page and document, as the windows write them.
class DefaultOutputs : public RecordOutputs {
public:
    DefaultOutputs(const std::string& siteBase, TextSink& page, TextSink& document)
        : m_page(page)
        , m_document(document)
        , m_converter(siteBase, page, document)
    {
    }

    void add(const ApRecord& record) override { m_converter.addRecord(record); }

    // The default page and document draw no path, so the path is dropped.
    void addPath(const DrivePath&) override { }

    void finish() override
    {
        // The converter has written each record as it came, so only the ends of page and document
        // are left to write.
        m_converter.mapPage().writePageEnd(m_page);
        m_converter.earthDocument().writeDocumentEnd(m_document);
    }

    std::vector<std::string_view> fileNames() const override { return {kMapFileName, kEarthFileName}; }

private:
    TextSink& m_page;
    TextSink& m_document;
    SummaryConverter m_converter;
};

// The page, document and GeoJSON with what the logs tell of each record.
class DetailedOutputs : public RecordOutputs {
public:
    DetailedOutputs(const std::string& siteBase, TextSink& page, TextSink& document, TextSink& geoJson)
        : m_document(document)
        , m_pageBuilder(page, siteBase)
        , m_documentBuilder(siteBase)
        , m_geoJsonBuilder(geoJson)
    {
    }

    void add(const ApRecord& record) override
    {
        m_pageBuilder.addAccessPoint(record);
        m_documentBuilder.addAccessPoint(record);
        m_geoJsonBuilder.addAccessPoint(record);
    }

    void addPath(const DrivePath& path) override
    {
        m_pageBuilder.setPath(path);
        m_documentBuilder.addPath(path);
        m_geoJsonBuilder.addPath(path);
    }

    void finish() override
    {
        m_pageBuilder.finish();
        m_documentBuilder.writeDocument(m_document);
        m_geoJsonBuilder.finish();
    }

    std::vector<std::string_view> fileNames() const override
    {
        return {kMapFileName, kEarthFileName, kGeoJsonFileName};
    }

private:
    TextSink& m_document;
    DetailedMapPageBuilder m_pageBuilder;
    DetailedEarthDocumentBuilder m_documentBuilder;
    GeoJsonBuilder m_geoJsonBuilder;
};

} // namespace

std::unique_ptr<RecordOutputs> addRecordOutputs(OutputSet& output, bool details, const std::string& siteBase)
{
    // The files are added in the same order that fileNames reports them.
    TextSink& page = output.add(kMapFileName);
    TextSink& document = output.add(kEarthFileName);
    if (details)
        return std::make_unique<DetailedOutputs>(siteBase, page, document, output.add(kGeoJsonFileName));
    return std::make_unique<DefaultOutputs>(siteBase, page, document);
}

} // namespace tarnivo
