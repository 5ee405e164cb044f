#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// What tarnivo-convert --details and --one-per-ap change.
struct SelectedOutputs {
    bool details = false; // map.html, GoogleEarth.kml and map.geojson with what the logs tell
    bool onePerAccessPoint = false; // one record per MAC, across records and files
};

// Converts the files into the selected outputs in outputFolder, each file
// replaced whole and none written when a file cannot be read. Reports on out
// and err as the default run does; returns the exit status.
int runSelectedOutputs(const std::vector<std::string>& files, const std::string& outputFolder,
    const SelectedOutputs& selected, const std::string& siteBase, std::ostream& out, std::ostream& err);
