#pragma once

#include "conversion/builders/RecordOutputs.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tarnivo {

class OutputSet;

// The files of one conversion, added to an output set, and the outputs that
// write them.
struct ConversionFiles {
    std::unique_ptr<RecordOutputs> outputs;
    std::vector<std::string_view> fileNames; // in the order they are reported
};

// map.html and GoogleEarth.kml, or with details their detailed forms and
// map.geojson beside them.
ConversionFiles addConversionFiles(OutputSet& output, bool details, std::string_view siteBase);

} // namespace tarnivo
