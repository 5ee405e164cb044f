#pragma once

#include "platform/Failure.h"

#include <string>
#include <string_view>

namespace tarnivo {

inline constexpr const char* kMapFileName = "map.html";
inline constexpr const char* kEarthFileName = "GoogleEarth.kml";
inline constexpr const char* kGeoJsonFileName = "map.geojson";
// The Earth document zipped, as Google Earth writes it: doc.kml in a zip.
inline constexpr const char* kEarthKmzFileName = "GoogleEarth.kmz";
inline constexpr const char* kKmzEntryName = "doc.kml";
// Each file holds its whole text followed by this one line end.
inline constexpr std::string_view kFileEnd = "\r\n";

// "Could not write <path>: <reason>", for the user.
std::string writeFailureMessage(const Failure& failure);

// The path of fileName in folder.
std::string outputPath(const std::string& folder, std::string_view fileName);

// A name beside path for a file of the kind given (".part-", ".old-"),
// made unlikely to be taken by a random number.
std::string besideName(const std::string& path, const char* kind);
// How many names beside a path are tried before giving up: some may be
// taken by chance, or left by a run that was killed.
inline constexpr int kBesideNameAttempts = 100;

} // namespace tarnivo
