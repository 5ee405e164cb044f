#pragma once

#include "conversion/readers/LogFormatReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// Every format Tarnivo reads, most specific first: the one table that the
// choice of reader, the help, the refusal message and the tests read.
const std::vector<const LogFormatReader*>& logFormatReaders();

// What a file is taken for: the reader to read it with, or, when none
// takes it, why it is refused ("empty", "a packet capture, not a log",
// "not a log Tarnivo can read: binary data (expected ...)").
struct LogIdentity {
    const LogFormatReader* reader = nullptr;
    std::string refusal;
};

// Decides by the first kIdentifyBytes of a file. Its name only breaks a tie
// between readers that match alike, and names the file in a hint; it may be
// empty.
LogIdentity identifyLog(std::string_view firstBytes, std::string_view fileName);

// "a NetStumbler .ns1 log, a Kismet netxml, a WiGLE CSV or a wi-scan summary
// export": the formats read, in the table's order.
std::string readableFormatsText();

} // namespace tarnivo
