#pragma once

#include "conversion/readers/LogFormatReader.h"

namespace tarnivo {

// The scanner's summary export (ExportReader.h): text of no mark of its
// own, so the last reader asked. Text that shows it is something else (XML,
// a CSV, binary data) is not one.
const LogFormatReader& summaryExportFormat();

} // namespace tarnivo
