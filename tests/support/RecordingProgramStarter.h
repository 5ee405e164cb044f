#pragma once

#include "platform/ProgramStarter.h"

#include <string>
#include <vector>

namespace tarnivo {

// Records the programs that would have been started, and starts none.
class RecordingProgramStarter : public ProgramStarter {
public:
    bool start(const std::string& programPath) override
    {
        started.push_back(programPath);
        // Like a real start, an empty path starts nothing.
        return succeeds && !programPath.empty();
    }

    std::vector<std::string> started;
    bool succeeds = true;
};

} // namespace tarnivo
