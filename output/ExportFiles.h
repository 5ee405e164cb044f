#pragma once

#include "conversion/builders/RecordOutputs.h"
#include "conversion/model/Layer.h"
#include "conversion/model/TextSink.h"
#include "conversion/model/TextSpool.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarnivo {

// The files that a conversion can write beside the map and Earth files, for
// other programs; the one table that help texts, the command line and tests
// read.
struct ExportFile {
    const char* name; // as --export names it
    const char* fileName;
    const char* description; // for the help: the file and what it holds, at most 48 characters
    // The builder of the file, writing into sink and keeping what waits
    // for later in spools, for the layers asked for.
    std::unique_ptr<RecordOutputs> (*makeBuilder)(TextSink& sink, TextSpools& spools, LayerSet layers);
};

const std::array<ExportFile, 4>& exportFiles();

// The export of that name; nothing for any other name.
const ExportFile* exportNamed(std::string_view name);

// "wigle-csv, gpx, stats or sightings".
std::string exportNamesText();

} // namespace tarnivo
