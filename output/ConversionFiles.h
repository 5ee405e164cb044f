#pragma once

#include "conversion/builders/RecordOutputs.h"
#include "conversion/model/Layer.h"
#include "output/ExportFiles.h"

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

// How the Earth document is written: as GoogleEarth.kml, or zipped as
// GoogleEarth.kmz, which a large document needs for Google Earth to open it.
enum class EarthFileForm { Kml, Kmz };

// map.html and GoogleEarth.kml, or with details their detailed forms and
// map.geojson beside them; the document as earthForm says; and the exports
// asked for, after them. With more layers than Wi-Fi, the map files keep
// each layer apart.
ConversionFiles addConversionFiles(OutputSet& output, bool details, std::string_view siteBase,
    EarthFileForm earthForm = EarthFileForm::Kml, const std::vector<const ExportFile*>& exports = {},
    LayerSet layers = LayerSet::wifiOnly());

} // namespace tarnivo
