#pragma once

#include "platform/ProgramStarter.h"

namespace tarnivo {

// Starts programs as detached processes of the Qt platform. The path is in
// the system's 8-bit file name encoding.
class QtProgramStarter : public ProgramStarter {
public:
    bool start(const std::string& programPath) override;
};

} // namespace tarnivo
