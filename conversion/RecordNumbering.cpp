/*
 * Wraps a record taker with a counter kept inside the returned lambda, so each wrapper numbers its
 * own records from 1: the third record, SSID "home", gets Identifier "home3".
 */
#include "conversion/RecordNumbering.h"

#include <string>
#include <utility>

namespace tarnivo {

RecordTaker numberingRecords(RecordTaker takeRecord)
{
    return [takeRecord = std::move(takeRecord), passNumber = 0](ApRecord& record) mutable {
        record.PassNumber = ++passNumber;
        record.Identifier = record.Ssid;
        record.Identifier += std::to_string(record.PassNumber);
        takeRecord(record);
    };
}

} // namespace tarnivo
