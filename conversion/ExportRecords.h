#pragma once

#include "ApRecord.h"
#include "SummaryConverter.h"

#include <functional>
#include <string>

// Reads the export at path and hands every access point to takeRecord,
// numbered as the converter numbers them, for outputs other than the
// converter's own page and document.
ConversionReport readExportRecords(const std::string& path, const std::function<void(ApRecord&)>& takeRecord);
