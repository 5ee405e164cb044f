#pragma once

#include <string>

namespace tarnivo {

// Starts a program by its path, with no arguments, in a normal window; the
// program runs on its own and nobody waits for it.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program could not be started; an empty path starts
    // nothing.
    virtual bool start(const std::string& programPath) = 0;
};

} // namespace tarnivo
