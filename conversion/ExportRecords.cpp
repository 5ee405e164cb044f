#include "ExportRecords.h"

#include "FileReading.h"
#include "TextEncoding.h"

ConversionReport readExportRecords(const std::string& path, const std::function<void(ApRecord&)>& takeRecord)
{
    ConversionReport report;
    report.path = path;
    std::string bytes;
    report.fileRead = readWholeFile(path, bytes, report.readError);
    if (!report.fileRead)
        return report;
    const std::string text = exportTextAsUtf8(std::move(bytes));
    int passNumber = 0;
    report.counts = readExport(text, [&](ApRecord& record) {
        record.PassNumber = ++passNumber;
        record.Identifier = record.Ssid;
        record.Identifier += std::to_string(record.PassNumber);
        takeRecord(record);
    });
    return report;
}
