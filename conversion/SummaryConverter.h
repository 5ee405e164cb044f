#pragma once

#include "EarthDocumentBuilder.h"
#include "ExportReader.h"
#include "MapPageBuilder.h"

#include <functional>
#include <string>
#include <string_view>

// What the windows tell the user around a conversion.
inline constexpr const char* kConversionNotice = "This may take a while depending on the size of your file.";
inline constexpr const char* kFileOpenErrorMessage = "File open error, Please select a file first.";

struct ConversionReport {
    std::string path;
    bool fileRead = false;
    std::string readError; // the operating system's reason, when the file could not be read
    ExportReadCounts counts;
};

// Converts summary exports into the run's map page and Earth document. One
// converter lives for the whole run: every conversion adds its markers and
// placemarks to those of the earlier ones, the map stays centred on the
// run's first access point, and pass numbers start at 1 in every conversion.
class SummaryConverter {
public:
    explicit SummaryConverter(std::string_view siteBase);

    // Converts the export fileName in folder. A file that cannot be read
    // changes nothing. afterEachRecord, when given, runs after every access
    // point taken, for writing the page and the document while they grow.
    ConversionReport ConvertSummary(
        const std::string& folder, const std::string& fileName, const std::function<void()>& afterEachRecord = {});
    // Converts an export already in memory, in any encoding TextEncoding.h reads.
    ExportReadCounts convertExport(std::string bytes, const std::function<void()>& afterEachRecord = {});

    const MapPageBuilder& mapPage() const { return m_mapPage; }
    const EarthDocumentBuilder& earthDocument() const { return m_earthDocument; }
    MapPageBuilder& mapPage() { return m_mapPage; }
    EarthDocumentBuilder& earthDocument() { return m_earthDocument; }

private:
    MapPageBuilder m_mapPage;
    EarthDocumentBuilder m_earthDocument;
};
