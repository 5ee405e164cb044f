#pragma once

#include "ExportReader.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Entries a log holds that are not access points, counted by kind rather
// than reported one by one: a WiGLE log's cell towers, Kismet's probes.
struct LeftOutCount {
    std::string singular; // "GSM row", "probe"
    std::string plural; // "GSM rows", "probes"
    std::size_t count = 0;
};

// What reading one WiGLE CSV or Kismet netxml gave.
struct LogReadCounts {
    std::size_t records = 0;
    // Malformed entries, by line; reading went on after each.
    std::vector<SkippedLine> skipped;
    // In the order each kind first appeared.
    std::vector<LeftOutCount> leftOut;
    // Empty, or why the log as a whole cannot be read ("12:4: mismatched
    // tag"). Records already handed on before it was found stay handed on;
    // the caller decides to drop the run.
    std::string failure;

    void leaveOut(std::string_view singular, std::string_view plural)
    {
        for (LeftOutCount& kind : leftOut) {
            if (kind.singular == singular) {
                ++kind.count;
                return;
            }
        }
        leftOut.push_back({std::string(singular), std::string(plural), 1});
    }
};
