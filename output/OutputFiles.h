#pragma once

#include "platform/Failure.h"

#include <string>
#include <string_view>

namespace tarnivo {

inline constexpr const char* kMapFileName = "map.html";
inline constexpr const char* kEarthFileName = "GoogleEarth.kml";
// Each file holds its whole text followed by this one line end.
inline constexpr std::string_view kFileEnd = "\r\n";

// "Could not write <path>: <reason>", for the user.
std::string writeFailureMessage(const Failure& failure);

// The path of fileName in folder.
std::string outputPath(const std::string& folder, std::string_view fileName);

} // namespace tarnivo
