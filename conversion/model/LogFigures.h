#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarnivo {

// What reading one log gave, in the figures the summary line prints, for
// outputs that report on a run.
struct LogFigures {
    struct LeftOut {
        std::string plural; // "cell towers"
        std::size_t count = 0;
    };

    std::size_t records = 0; // records taken
    std::size_t skippedLines = 0;
    std::vector<LeftOut> leftOut; // in the order each kind first appeared
    std::size_t timesNotRead = 0;
};

} // namespace tarnivo
