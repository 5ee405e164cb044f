#pragma once

#include "conversion/ExportReader.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// Entries a log holds that are not access points, counted by kind rather
// than reported one by one: a WiGLE log's cell towers, Kismet's probes.
struct LeftOutCount {
    std::string singular; // "GSM row", "probe"
    std::string plural; // "GSM rows", "probes"
    std::size_t count = 0;
};

// What reading one log gave, whatever its format: what a summary export
// gives, and what only other formats have.
struct LogReadCounts : ExportReadCounts {
    // In the order each kind first appeared.
    std::vector<LeftOutCount> leftOut;
    // Empty, or why the log as a whole cannot be read, at failureLine and
    // failureColumn when they are not 0. Records already handed on before
    // it was found stay handed on; the caller drops the run.
    std::string failure;
    std::size_t failureLine = 0;
    std::size_t failureColumn = 0;

    void leaveOut(std::string_view singular, std::string_view plural, std::size_t count = 1)
    {
        for (LeftOutCount& kind : leftOut) {
            if (kind.singular == singular) {
                kind.count += count;
                return;
            }
        }
        leftOut.push_back({std::string(singular), std::string(plural), count});
    }

    void fail(std::string reason, std::size_t line = 0, std::size_t column = 0)
    {
        failure = std::move(reason);
        failureLine = line;
        failureColumn = column;
    }

    // "FILE:LINE:COLUMN: reason", "FILE:LINE: reason" or "FILE: reason".
    std::string failureMessage(std::string_view file) const
    {
        std::string message(file);
        if (failureLine != 0)
            message += ':' + std::to_string(failureLine);
        if (failureColumn != 0)
            message += ':' + std::to_string(failureColumn);
        return message + ": " + failure;
    }
};

} // namespace tarnivo
