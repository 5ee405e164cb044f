#pragma once

#include <string>
#include <string_view>

namespace tarnivo {

inline constexpr const char* kMapFileName = "map.html";
inline constexpr const char* kEarthFileName = "GoogleEarth.kml";
// Each file holds its whole text followed by this one line end.
inline constexpr std::string_view kFileEnd = "\r\n";

struct SaveResult {
    bool saved = false;
    std::string path;
    std::string error; // the operating system's reason, when not saved

    // "Could not write <path>: <reason>", for the user.
    std::string failureMessage() const;
};

// The path of fileName in folder.
std::string outputPath(const std::string& folder, std::string_view fileName);

} // namespace tarnivo
