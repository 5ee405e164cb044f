#pragma once

#include "conversion/readers/LogReadCounts.h"

#include <string>
#include <string_view>

namespace tarnivo {

// The messages about one log that the windows and tarnivo-convert both give.

// For a file that gave no access point, and why as far as its counts tell:
// "FILE: no access points found", "FILE: no access points: 177 networks
// without a fix (was the GPS on?)", "FILE: no access points: 14 cell towers
// and 69 Bluetooth devices left out".
std::string noAccessPointsMessage(std::string_view file, const LogReadCounts& counts);
// "out of memory while converting FILE".
std::string outOfMemoryMessage(std::string_view file);

} // namespace tarnivo
