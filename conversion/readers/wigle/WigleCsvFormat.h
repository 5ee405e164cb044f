#pragma once

#include "conversion/readers/LogFormatReader.h"

namespace tarnivo {

// A WiGLE CSV (WigleCsvReader.h): after a UTF-8 byte order mark if any, its
// pre-header "WigleWifi-..." or its column line (MAC, SSID and the two
// coordinates among comma-separated names).
const LogFormatReader& wigleCsvFormat();

} // namespace tarnivo
