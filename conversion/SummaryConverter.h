#pragma once

#include "conversion/ConversionProgress.h"
#include "conversion/builders/default/EarthDocumentBuilder.h"
#include "conversion/builders/default/MapPageBuilder.h"
#include "conversion/model/TextSink.h"
#include "conversion/readers/LogReader.h"
#include "conversion/readers/summary/ExportReader.h"
#include "platform/Failure.h"

#include <string>
#include <string_view>

namespace tarnivo {

struct ConversionReport {
    Failure readFailure; // the file and the system's reason, when it could not be read
    LogReadCounts counts;
};

// For a file that gave no access point, and why as far as its counts tell:
// "FILE: no access points found", "FILE: no access points: 177 networks
// without a fix (was the GPS on?)", "FILE: no access points: 14 cell towers
// and 69 Bluetooth devices left out".
std::string noAccessPointsMessage(std::string_view file, const LogReadCounts& counts);
// "out of memory while converting FILE".
std::string outOfMemoryMessage(std::string_view file);

// Converts summary exports, and the other logs LogReader.h reads, into the
// run's map page and Earth document, which it writes into the sinks it is
// given as they grow. One converter lives for
// the whole run: every conversion adds its markers and placemarks to those
// of the earlier ones, the map stays centred on the run's first access
// point, and pass numbers start at 1 in every conversion.
class SummaryConverter {
public:
    SummaryConverter(std::string_view siteBase, TextSink& page, TextSink& document);

    // Converts the log fileName in folder, of whichever kind its content
    // shows. A file that cannot be read changes nothing. With progress, reports how far it has come and
    // throws ConversionCancelled when asked to give up.
    ConversionReport ConvertSummary(
        const std::string& folder, const std::string& fileName, ConversionProgress* progress = nullptr);
    // Converts a log already in memory: any kind readers/LogFormats.h reads, a
    // summary export in any encoding TextEncoding.h reads.
    LogReadCounts convertExport(std::string bytes, ConversionProgress* progress = nullptr);

    // Adds one record, numbered already, as a marker and a placemark: what
    // every record goes through, whichever log it came from.
    void addRecord(const ApRecord& record);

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
    // Numbers the records of one log and adds them.
    RecordTaker recordTaker();

    MapPageBuilder m_mapPage;
    EarthDocumentBuilder m_earthDocument;
};

} // namespace tarnivo
