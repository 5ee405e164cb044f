#pragma once

#include "conversion/model/ApRecord.h"

#include <string>
#include <string_view>

namespace tarnivo {

// A record as one run of bytes, for holding many of them (PackedRecords.h):
// one per access point while a run of logs is merged. An ApRecord spends 528 bytes
// on its fourteen strings and optional numbers before any text; packed, a
// record of the usual logs takes about 150 in all.
//
// Every field of ApRecord and ApDetails is packed (PackedRecord.cpp lists
// them once, for both ways), so a record unpacks equal to the one packed.
class PackedRecord {
public:
    // Appends the record's bytes to `bytes`.
    static void pack(const ApRecord& record, std::string& bytes);
    // bytes: what pack gave.
    static ApRecord unpack(std::string_view bytes);
};

} // namespace tarnivo
