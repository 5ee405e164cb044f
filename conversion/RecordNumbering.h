#pragma once

#include "conversion/readers/LogReader.h"

namespace tarnivo {

// Numbers the records of one log as every output names them, then hands
// each to takeRecord: pass numbers start at 1 in every log, and a record's
// Identifier is its SSID followed by its pass number. Use one numbering for
// each log read.
RecordTaker numberingRecords(RecordTaker takeRecord);

} // namespace tarnivo
