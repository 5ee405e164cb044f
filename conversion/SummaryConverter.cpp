#include "SummaryConverter.h"

#include "FileReading.h"
#include "TextEncoding.h"

#include <filesystem>

SummaryConverter::SummaryConverter(std::string_view siteBase)
    : m_mapPage(siteBase)
{
}

ConversionReport SummaryConverter::ConvertSummary(
    const std::string& folder, const std::string& fileName, const std::function<void()>& afterEachRecord)
{
    ConversionReport report;
    report.path = (std::filesystem::path(folder) / fileName).string();
    std::string bytes;
    report.fileRead = readWholeFile(report.path, bytes, report.readError);
    if (report.fileRead)
        report.counts = convertExport(std::move(bytes), afterEachRecord);
    return report;
}

ExportReadCounts SummaryConverter::convertExport(std::string bytes, const std::function<void()>& afterEachRecord)
{
    const std::string text = exportTextAsUtf8(std::move(bytes));
    int passNumber = 0;
    return readExport(text, [&](ApRecord& record) {
        record.PassNumber = ++passNumber;
        record.Identifier = record.Ssid;
        record.Identifier += std::to_string(record.PassNumber);
        m_mapPage.SetMapCenter(record.Latitude, record.Longitude);
        m_mapPage.AddMarker(record);
        m_earthDocument.AddPlacemark(record);
        if (afterEachRecord)
            afterEachRecord();
    });
}
