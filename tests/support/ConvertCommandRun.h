#pragma once

#include "app/ConvertCommand.h"

#include <sstream>
#include <string>
#include <vector>

namespace tarnivo {

// What tarnivo-convert answered: its exit status and what it printed.
struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// Runs tarnivo-convert with arguments, its pages loading from a test site.
inline CommandRun convert(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runConvertCommand(arguments, "https://maps.example.net", out, err);
    return {status, out.str(), err.str()};
}

} // namespace tarnivo
