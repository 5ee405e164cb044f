/*
 * Sends each record and the drive path to three builders (map page, KML document, GeoJSON) and
 * finishes them in that order. Each record's facts are gathered once into one reused vector that
 * all three read.
 */
#include "conversion/builders/details/DetailedOutputs.h"

namespace tarnivo {

DetailedOutputs::DetailedOutputs(std::string_view siteBase, TextSink& page, TextSink& document,
    TextSpools& documentSpools, TextSink& geoJson, LayerSet layers)
    : m_document(document)
    , m_pageBuilder(page, siteBase, layers)
    , m_documentBuilder(siteBase, documentSpools, layers)
    , m_geoJsonBuilder(geoJson, layers)
{
}

void DetailedOutputs::startLog(std::string_view fileName)
{
    // A log named kStandardInputName adds no name to the page's list of logs.
    if (fileName != kStandardInputName)
        m_pageBuilder.addLogName(fileName);
}

void DetailedOutputs::add(const ApRecord& record)
{
    // collectFacts fills m_facts for this record; the same vector is reused for every record.
    collectFacts(record, m_facts);
    m_pageBuilder.addAccessPoint(record, m_facts);
    m_documentBuilder.addAccessPoint(record, m_facts);
    m_geoJsonBuilder.addAccessPoint(record, m_facts);
}

void DetailedOutputs::addPath(const DrivePath& path)
{
    m_pageBuilder.setPath(path);
    m_documentBuilder.addPath(path);
    m_geoJsonBuilder.addPath(path);
}

void DetailedOutputs::finish()
{
    m_pageBuilder.finish();
    m_documentBuilder.writeDocument(m_document);
    m_geoJsonBuilder.finish();
}

} // namespace tarnivo
