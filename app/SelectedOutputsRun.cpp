/*
 * Converts the input files into the default map page and Earth document or, with details, those
 * plus a GeoJSON file, all added to one OutputSet that is opened before any input is read and
 * committed only after the builders finish. Records from each file go straight to the chosen
 * Outputs, or first into a OnePerAccessPoint that holds them until every file is read. Skipped
 * lines and files without records are reported on err, and a summary of counts and written paths
 * on out. Any failure to open, read or commit ends the run with status 1.
 */
#include "SelectedOutputsRun.h"

#include "DetailedEarthDocumentBuilder.h"
#include "DetailedMapPageBuilder.h"
#include "ExportRecords.h"
#include "FileReading.h"
#include "GeoJsonBuilder.h"
#include "OnePerAccessPoint.h"
#include "OutputFiles.h"
#include "OutputSet.h"
#include "SummaryConverter.h"

#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>

namespace {

// Exit statuses: 0 after a successful commit, 1 on any failure.
constexpr int kConverted = 0;
constexpr int kFailed = 1;
constexpr const char* kGeoJsonFileName = "map.geojson";
// An input named exactly this is read from standard input instead of a file.
constexpr const char* kStandardInput = "-";

// The outputs that records go into, each writing into its files' sinks.
class Outputs {
public:
    virtual ~Outputs() = default;
    virtual void add(const ApRecord& record) = 0;
    // Completes the files; call once, after the last record.
    virtual void finish() = 0;
};

// The default page and document, of the records that are kept.
class DefaultOutputs : public Outputs {
public:
    DefaultOutputs(const std::string& siteBase, TextSink& page, TextSink& document)
        : m_page(page)
        , m_document(document)
        , m_mapPage(siteBase, page)
        , m_earthDocument(document)
    {
    }

    void add(const ApRecord& record) override
    {
        m_mapPage.SetMapCenter(record.Latitude, record.Longitude);
        m_mapPage.AddMarker(record);
        m_earthDocument.AddPlacemark(record);
    }

    void finish() override
    {
        m_mapPage.writePageEnd(m_page);
        m_earthDocument.writeDocumentEnd(m_document);
    }

private:
    TextSink& m_page;
    TextSink& m_document;
    MapPageBuilder m_mapPage;
    EarthDocumentBuilder m_earthDocument;
};

// Feeds each record to three builders; the page and GeoJSON builders hold their sinks from
// construction, while the Earth document builder is handed its sink only in finish.
class DetailedOutputs : public Outputs {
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

    void finish() override
    {
        m_pageBuilder.finish();
        m_documentBuilder.writeDocument(m_document);
        m_geoJsonBuilder.finish();
    }

private:
    TextSink& m_document;
    DetailedMapPageBuilder m_pageBuilder;
    DetailedEarthDocumentBuilder m_documentBuilder;
    GeoJsonBuilder m_geoJsonBuilder;
};

// The bytes of a file, or of standard input for "-".
bool readInput(const std::string& file, std::string& bytes, std::string& error)
{
    if (file != kStandardInput)
        return readWholeFile(file, bytes, error);
    bytes.assign(std::istreambuf_iterator<char>(std::cin), {});
    // Reading runs to end of input, and only a bad stream counts as failure, with a fixed message.
    if (std::cin.bad())
        error = "read error";
    return !std::cin.bad();
}

std::string counted(std::size_t count, const char* singular, const char* plural)
{
    // Example: 1 gives "1 file", while 0 and 2 give "0 files" and "2 files".
    return std::to_string(count) + ' ' + (count == 1 ? singular : plural);
}

} // namespace

int runSelectedOutputs(const std::vector<std::string>& files, const std::string& outputFolder,
    const SelectedOutputs& selected, const std::string& siteBase, std::ostream& out, std::ostream& err,
    std::string& file)
{
    OutputSet output(outputFolder);
    // These names, in order, are the paths listed at the end; the GeoJSON name joins them only
    // with details.
    std::vector<std::string_view> written = {kMapFileName, kEarthFileName};
    TextSink& page = output.add(kMapFileName);
    TextSink& document = output.add(kEarthFileName);
    std::unique_ptr<Outputs> outputs;
    if (selected.details) {
        written.push_back(kGeoJsonFileName);
        outputs = std::make_unique<DetailedOutputs>(siteBase, page, document, output.add(kGeoJsonFileName));
    } else {
        outputs = std::make_unique<DefaultOutputs>(siteBase, page, document);
    }
    // Every file is added before opening, and opening comes before any input is read, so a failure
    // here leaves nothing converted.
    if (!output.open()) {
        err << "tarnivo-convert: " << output.failure().failureMessage() << '\n';
        return kFailed;
    }
    std::optional<OnePerAccessPoint> onePerAccessPoint;
    if (selected.onePerAccessPoint)
        onePerAccessPoint.emplace();

    std::size_t taken = 0;
    std::size_t skipped = 0;
    for (const std::string& name : files) {
        // Set before each read so that the caller can name the input in progress if memory runs
        // out.
        file = name;
        std::string bytes;
        std::string readError;
        // An unreadable file ends the run before commit, even when earlier files were already
        // converted.
        if (!readInput(file, bytes, readError)) {
            err << "tarnivo-convert: cannot read " << file << ": " << readError << '\n';
            return kFailed;
        }
        const ExportReadCounts counts = readExportRecords(std::move(bytes), [&](const ApRecord& record) {
            if (onePerAccessPoint)
                onePerAccessPoint->add(record);
            else
                outputs->add(record);
        });
        for (const SkippedLine& line : counts.skipped)
            err << file << ':' << line.lineNumber << ": skipped: " << line.reason << '\n';
        // A file with no records is reported, but the run goes on and the file still counts in the
        // total.
        if (counts.records == 0)
            err << noAccessPointsMessage(file) << '\n';
        taken += counts.records;
        skipped += counts.skipped.size();
    }
    // With one per access point, nothing reaches the builders until every file has been read.
    if (onePerAccessPoint) {
        for (const ApRecord& record : onePerAccessPoint->records())
            outputs->add(record);
    }

    outputs->finish();
    // Commit follows finish, so the committed files include their endings.
    if (!output.commit()) {
        err << "tarnivo-convert: " << output.failure().failureMessage() << '\n';
        return kFailed;
    }

    out << "Converted " << counted(files.size(), "file", "files") << ": "
        << counted(taken, "access point", "access points") << " taken, " << counted(skipped, "line", "lines")
        << " skipped";
    if (onePerAccessPoint)
        out << ", " << counted(onePerAccessPoint->mergedCount(), "record", "records")
            << " merged into another of the same MAC";
    out << ". Wrote ";
    // Two paths print as "A and B", three as "A, B and C".
    for (std::size_t i = 0; i < written.size(); ++i)
        out << (i == 0 ? "" : i + 1 == written.size() ? " and " : ", ") << outputPath(outputFolder, written[i]);
    out << '\n';
    return kConverted;
}
