#pragma once

#include "EarthDocumentBuilder.h"
#include "MapPageBuilder.h"

#include <string>

inline constexpr const char* kMapFileName = "map.html";
inline constexpr const char* kEarthFileName = "GoogleEarth.kml";

struct SaveResult {
    bool saved = false;
    std::string path;
    std::string error; // the operating system's reason, when not saved

    // "Could not write <path>: <reason>", for the user.
    std::string failureMessage() const;
};

// Each file holds its whole text followed by one CR LF, and is replaced
// whole or not at all.
SaveResult writeMapPage(const std::string& folder, const MapPageBuilder& mapPage);
SaveResult writeEarthDocument(const std::string& folder, const EarthDocumentBuilder& earthDocument);
