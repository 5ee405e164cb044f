#include "SummaryConverter.h"

#include "FileReading.h"
#include "TextEncoding.h"

#include <filesystem>

std::string noAccessPointsMessage(std::string_view file) { return std::string(file) + ": no access points found"; }

std::string outOfMemoryMessage(std::string_view file) { return "out of memory while converting " + std::string(file); }

SummaryConverter::SummaryConverter(std::string_view siteBase, TextSink& page, TextSink& document)
    : m_mapPage(siteBase, page)
    , m_earthDocument(document)
{
}

void SummaryConverter::restore(const Checkpoint& checkpoint)
{
    m_mapPage = checkpoint.mapPage;
    m_earthDocument = checkpoint.earthDocument;
}

ConversionReport SummaryConverter::ConvertSummary(
    const std::string& folder, const std::string& fileName, ConversionProgress* progress)
{
    ConversionReport report;
    report.path = (std::filesystem::path(folder) / fileName).string();
    std::string bytes;
    report.fileRead = readWholeFile(report.path, bytes, report.readError);
    if (report.fileRead)
        report.counts = convertExport(std::move(bytes), progress);
    return report;
}

ExportReadCounts SummaryConverter::convertExport(std::string bytes, ConversionProgress* progress)
{
    const std::string text = exportTextAsUtf8(std::move(bytes));
    if (progress)
        progress->bytesTotal = text.size();
    const auto reportProgress = [progress](std::size_t bytesRead) {
        progress->bytesDone = bytesRead;
        if (progress->cancelRequested)
            throw ConversionCancelled();
    };
    int passNumber = 0;
    return readExport(
        text,
        [&](ApRecord& record) {
            record.PassNumber = ++passNumber;
            record.Identifier = record.Ssid;
            record.Identifier += std::to_string(record.PassNumber);
            m_mapPage.SetMapCenter(record.Latitude, record.Longitude);
            m_mapPage.AddMarker(record);
            m_earthDocument.AddPlacemark(record);
        },
        progress ? std::function<void(std::size_t)>(reportProgress) : nullptr);
}
