#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// What tarnivo-convert --details and --one-per-ap change.
struct SelectedOutputs {
    bool details = false; // map.html, GoogleEarth.kml and map.geojson with what the logs tell
    bool onePerAccessPoint = false; // one record per MAC, across records and files
};

// Converts the files ("-": standard input) into the selected outputs in
// outputFolder, all replaced together or none. Reports on out and err as
// the default run does; returns the exit status. file names the file being
// read, for the caller's message when memory runs out (std::bad_alloc).
int runSelectedOutputs(const std::vector<std::string>& files, const std::string& outputFolder,
    const SelectedOutputs& selected, const std::string& siteBase, std::ostream& out, std::ostream& err,
    std::string& file);
