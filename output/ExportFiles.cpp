/*
 * Holds the fixed table of four exports. Each entry pairs an --export name, a file name, a help
 * line and a function that makes its builder. Name lookup and the help list both walk the table in
 * its order.
 */
#include "output/ExportFiles.h"

#include "conversion/builders/exports/GpxBuilder.h"
#include "conversion/builders/exports/SightingsBuilder.h"
#include "conversion/builders/exports/StatsBuilder.h"
#include "conversion/builders/exports/WigleCsvBuilder.h"

namespace tarnivo {

namespace {

// The general form ignores spools and layers; only the sightings builder needs them.
template <typename Builder> std::unique_ptr<RecordOutputs> makeBuilder(TextSink& sink, TextSpools&, LayerSet)
{
    return std::make_unique<Builder>(sink);
}

// Sightings wait in a spool when records are merged, and name their layer
// when there are more than one.
template <>
std::unique_ptr<RecordOutputs> makeBuilder<SightingsBuilder>(TextSink& sink, TextSpools& spools, LayerSet layers)
{
    return std::make_unique<SightingsBuilder>(sink, spools, layers);
}

} // namespace

const std::array<ExportFile, 4>& exportFiles()
{
    // A function-local static is built once, on the first call, and C++ makes that first build
    // thread-safe.
    static const std::array<ExportFile, 4> files = {{
        {"wigle-csv", "wigle.csv", "wigle.csv, WiGLE CSV 1.4 for WiGLE's uploader", makeBuilder<WigleCsvBuilder>},
        {"gpx", "map.gpx", "map.gpx, GPX 1.1: access points and the path", makeBuilder<GpxBuilder>},
        {"stats", "stats.json", "stats.json, counts by class, band, maker, file", makeBuilder<StatsBuilder>},
        {"sightings", "sightings.geojsonl", "sightings.geojsonl, each sighting as GeoJSON",
            makeBuilder<SightingsBuilder>},
    }};
    return files;
}

const ExportFile* exportNamed(std::string_view name)
{
    for (const ExportFile& file : exportFiles()) {
        // Exact, case-sensitive match; an unknown name gives nullptr.
        if (name == file.name)
            return &file;
    }
    return nullptr;
}

std::string exportNamesText()
{
    std::string text;
    const auto& files = exportFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            text += i + 1 == files.size() ? " or " : ", ";
        text += files[i].name;
    }
    return text;
}

} // namespace tarnivo
