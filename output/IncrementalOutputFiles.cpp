#include "IncrementalOutputFiles.h"

namespace {

// Enough access points for a few megabytes of page and document: large
// writes, and buffers that stay in the processor's caches.
constexpr unsigned kRecordsPerWrite = 4096;

} // namespace

IncrementalOutputFiles::IncrementalOutputFiles(
    const std::string& folder, MapPageBuilder& mapPage, EarthDocumentBuilder& earthDocument)
    : m_mapPage(mapPage)
    , m_earthDocument(earthDocument)
    , m_mapFile(outputPath(folder, kMapFileName))
    , m_earthFile(outputPath(folder, kEarthFileName))
{
}

bool IncrementalOutputFiles::open() { return m_mapFile.open() && m_earthFile.open(); }

void IncrementalOutputFiles::afterRecord()
{
    if (++m_recordsGathered == kRecordsPerWrite)
        writeGathered();
}

void IncrementalOutputFiles::writeGathered()
{
    m_recordsGathered = 0;
    // The heads are final once the first marker is there: the map is
    // centred on the run's first access point.
    if (!m_headsWritten) {
        for (const std::string_view part : m_mapPage.pageHead())
            m_mapFile.write(part);
        m_earthFile.write(m_earthDocument.documentHead());
        m_headsWritten = true;
    }
    m_mapPage.takeMarkers(m_gathered);
    m_mapFile.write(m_gathered);
    m_earthDocument.takePlacemarks(m_gathered);
    m_earthFile.write(m_gathered);
}

bool IncrementalOutputFiles::finish()
{
    writeGathered();
    for (const std::string_view part : m_mapPage.pageFoot())
        m_mapFile.write(part);
    m_mapFile.write(kFileEnd);
    m_earthFile.write(m_earthDocument.documentFoot());
    m_earthFile.write(kFileEnd);
    return m_mapFile.commit() && m_earthFile.commit();
}

SaveResult IncrementalOutputFiles::failure() const
{
    const ReplacementFile& failed = m_mapFile.error().empty() ? m_earthFile : m_mapFile;
    return {false, failed.path(), failed.error()};
}
