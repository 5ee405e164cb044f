/*
 * Converts the bytes to UTF-8 and numbers the records from 1; each Identifier is the SSID token
 * followed by its number, so a first record "home" becomes "home1".
 */
#include "ExportRecords.h"

#include "TextEncoding.h"

ExportReadCounts readExportRecords(std::string bytes, const std::function<void(ApRecord&)>& takeRecord)
{
    const std::string text = exportTextAsUtf8(std::move(bytes));
    int passNumber = 0;
    return readExport(text, [&](ApRecord& record) {
        record.PassNumber = ++passNumber;
        record.Identifier = record.Ssid;
        record.Identifier += std::to_string(record.PassNumber);
        takeRecord(record);
    });
}
