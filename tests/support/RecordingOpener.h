#pragma once

#include "platform/Opener.h"

#include <string>
#include <vector>

namespace tarnivo {

// Records what would have been opened, and opens nothing.
class RecordingOpener : public Opener {
public:
    bool open(const std::string& pathOrAddress) override
    {
        opened.push_back(pathOrAddress);
        return succeeds;
    }

    std::vector<std::string> opened;
    bool succeeds = true;
};

} // namespace tarnivo
