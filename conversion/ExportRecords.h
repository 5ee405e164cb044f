#pragma once

#include "ApRecord.h"
#include "ExportReader.h"

#include <functional>
#include <string>

// Reads an export already in memory, in any encoding TextEncoding.h reads,
// and hands every access point to takeRecord, numbered as the converter
// numbers them: for outputs other than the converter's own page and
// document.
ExportReadCounts readExportRecords(std::string bytes, const std::function<void(ApRecord&)>& takeRecord);
