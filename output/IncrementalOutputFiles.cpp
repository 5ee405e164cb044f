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
            write(m_mapFile, part);
        write(m_earthFile, m_earthDocument.documentHead());
        m_headsWritten = true;
    }
    // The builders go on with the buffers the writer hands back.
    m_mapPage.takeMarkers(m_gathered);
    m_writer.write(m_mapFile, m_gathered);
    m_earthDocument.takePlacemarks(m_gathered);
    m_writer.write(m_earthFile, m_gathered);
}

void IncrementalOutputFiles::write(ReplacementFile& file, std::string_view text)
{
    std::string copy(text);
    m_writer.write(file, copy);
}

bool IncrementalOutputFiles::finish()
{
    writeGathered();
    for (const std::string_view part : m_mapPage.pageFoot())
        write(m_mapFile, part);
    write(m_mapFile, kFileEnd);
    write(m_earthFile, m_earthDocument.documentFoot());
    write(m_earthFile, kFileEnd);
    m_writer.finish();
    return m_mapFile.commit() && m_earthFile.commit();
}

SaveResult IncrementalOutputFiles::failure() const
{
    const ReplacementFile& failed = m_mapFile.error().empty() ? m_earthFile : m_mapFile;
    return {false, failed.path(), failed.error()};
}
