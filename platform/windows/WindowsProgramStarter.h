#pragma once

#include "platform/ProgramStarter.h"

namespace tarnivo {

// Starts a program as a process of its own, in a normal window, and lets it
// run without waiting for it. The path is the program's file, spaces
// included, and the whole command line.
class WindowsProgramStarter : public ProgramStarter {
public:
    bool start(const std::string& programPath) override;
};

} // namespace tarnivo
