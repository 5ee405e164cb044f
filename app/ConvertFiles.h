#pragma once

#include "conversion/model/Layer.h"
#include "conversion/placement/Placement.h"
#include "output/ExportFiles.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace tarnivo {

// What tarnivo-convert is asked to convert, into what.
struct ConvertRequest {
    std::vector<std::string> files; // in the order given; "-" is standard input
    std::string outputFolder = ".";
    bool details = false; // map.html, GoogleEarth.kml and map.geojson with what the logs tell
    bool onePerAccessPoint = false; // one record per MAC, across records and files
    bool kmz = false; // GoogleEarth.kmz, the document zipped, in place of GoogleEarth.kml
    PlacementRule placement = PlacementRule::Power; // where one record per MAC is placed
    std::vector<std::string> excludeFiles; // what to leave out (ExcludeList.h)
    std::vector<std::string> watchFiles; // what to mark (WatchList.h)
    std::vector<const ExportFile*> exports; // written beside the map files, each once
    bool excludeNoMap = false; // leave out networks named *_nomap or *_optout*
    LayerSet layers = LayerSet::wifiOnly(); // the kinds of transmitter taken from the logs
};

// Converts the files, of whichever kinds their contents show, into the
// outputs in the output folder, all replaced together or none. Reports on
// out and err; returns the exit status. file names the file being read, for
// the caller's message when memory runs out (std::bad_alloc).
int convertFiles(const ConvertRequest& request, const std::string& siteBase, std::ostream& out, std::ostream& err,
    std::string& file);

} // namespace tarnivo
