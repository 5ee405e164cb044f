#pragma once

#include "BackgroundWriter.h"
#include "EarthDocumentBuilder.h"
#include "MapPageBuilder.h"
#include "OutputFiles.h"
#include "ReplacementFile.h"

#include <string>

// Writes map.html and GoogleEarth.kml into a folder while a run converts,
// so that a run of any size never holds its whole page and document in
// memory. The builders hand over what they gather as it comes; both files
// take their names only when finish() succeeds, and until then, or when the
// run is given up, earlier files of those names stay as they were. The
// writing itself goes on beside the conversion, on a thread of its own.
class IncrementalOutputFiles {
public:
    IncrementalOutputFiles(const std::string& folder, MapPageBuilder& mapPage, EarthDocumentBuilder& earthDocument);

    bool open();
    // Call after every access point taken: now and then moves what the
    // builders have gathered into the files.
    void afterRecord();
    // Writes the rest and puts both files in place.
    bool finish();

    // The first failure, as the user is told of it.
    SaveResult failure() const;

private:
    void writeGathered();
    void write(ReplacementFile& file, std::string_view text);

    MapPageBuilder& m_mapPage;
    EarthDocumentBuilder& m_earthDocument;
    ReplacementFile m_mapFile;
    ReplacementFile m_earthFile;
    std::string m_gathered;
    // Declared after the files, so that it is done with them before they go.
    BackgroundWriter m_writer;
    bool m_headsWritten = false;
    unsigned m_recordsGathered = 0;
};
