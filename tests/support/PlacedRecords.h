#pragma once

#include "conversion/placement/OnePerAccessPoint.h"

#include <vector>

namespace tarnivo {

// Places the access points and keeps every record handed on, in order.
inline std::vector<ApRecord> placedRecords(OnePerAccessPoint& kept)
{
    std::vector<ApRecord> records;
    kept.place([&](ApRecord& record, const std::optional<Sighting>&) { records.push_back(record); });
    return records;
}

} // namespace tarnivo
