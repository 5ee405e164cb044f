#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/readers/LogReadCounts.h"
#include "conversion/readers/summary/ExportReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// What a conversion must give for any bytes at all, checked the same way by
// the tests and by the fuzzers. Each function returns the faults it finds,
// one sentence each; none means the output holds.

// The records that the reader takes from an export, in order, with the
// export decoded as a conversion decodes it.
std::vector<ApRecord> recordsOfExport(std::string_view bytes);

// The counts of one conversion of bytes: every line is counted once, as a
// record, a header line or a skipped line with one of the reader's reasons,
// and the skipped lines are listed once each, in order.
std::vector<std::string> readCountFaults(std::string_view bytes, const LogReadCounts& counts);

// The counts of reading any log that gave taken records: the records all
// counted, the skipped lines in order, each kind left out named and counted.
std::vector<std::string> logCountFaults(const LogReadCounts& counts, std::size_t taken);

// The map page after conversions that took records, in this order: ASCII
// with CR LF line ends; the fixed page head; the map centred on the first
// record; per record exactly one marker whose coordinates are that record's,
// as plain decimal numbers, whose script names are valid, unique on the
// page and distinct from the page's own, and whose texts stand only inside
// their string literal, escaped, and read back as the record's SSID and MAC
// (colons shown as "-"); then the fixed foot.
std::vector<std::string> mapPageFaults(
    std::string_view page, std::string_view pageHead, const std::vector<ApRecord>& records);

// The Earth document after the same conversions: valid UTF-8, well-formed
// XML by libxml2, nothing but the folder and per record exactly one
// placemark, whose name reads back as the record's SSID and MAC and whose
// coordinates are the record's.
std::vector<std::string> earthDocumentFaults(std::string_view document, const std::vector<ApRecord>& records);

} // namespace tarnivo
