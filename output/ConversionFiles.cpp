/*
 * Adds one conversion's files to an OutputSet and builds the RecordOutputs that fill them. First
 * come the map page and the Earth document, the document zipped as a KMZ entry when asked, with
 * GeoJSON added in the detailed form. Then come any chosen exports. With exports, all builders are
 * joined under one CombinedOutputs, and the file names are listed in the order they were added.
 */
#include "output/ConversionFiles.h"

#include "conversion/builders/CombinedOutputs.h"
#include "conversion/builders/default/DefaultOutputs.h"
#include "conversion/builders/details/DetailedOutputs.h"
#include "output/OutputFiles.h"
#include "output/OutputSet.h"

namespace tarnivo {

namespace {

ConversionFiles addMapFiles(
    OutputSet& output, bool details, std::string_view siteBase, EarthFileForm earthForm, LayerSet layers)
{
    TextSink& page = output.add(kMapFileName);
    const bool zipped = earthForm == EarthFileForm::Kmz;
    const char* documentName = zipped ? kEarthKmzFileName : kEarthFileName;
    // For KMZ the document's text goes into the doc.kml entry of a zip named GoogleEarth.kmz.
    TextSink& document = zipped ? output.addZipped(documentName, kKmzEntryName) : output.add(documentName);
    if (!details)
        return {std::make_unique<DefaultOutputs>(siteBase, page, document, layers), {kMapFileName, documentName}};
    TextSink& geoJson = output.add(kGeoJsonFileName);
    return {std::make_unique<DetailedOutputs>(siteBase, page, document, output.spoolsFor(document), geoJson, layers),
        {kMapFileName, documentName, kGeoJsonFileName}};
}

} // namespace

ConversionFiles addConversionFiles(OutputSet& output, bool details, std::string_view siteBase, EarthFileForm earthForm,
    const std::vector<const ExportFile*>& exports, LayerSet layers)
{
    ConversionFiles files = addMapFiles(output, details, siteBase, earthForm, layers);
    // Without exports, the map builder is returned as it is, with no combining wrapper.
    if (exports.empty())
        return files;
    auto combined = std::make_unique<CombinedOutputs>();
    // The map outputs are appended first, so they run before every export.
    combined->append(std::move(files.outputs));
    for (const ExportFile* file : exports) {
        TextSink& sink = output.add(file->fileName);
        // Each export gets spools tied to its own sink, so whatever it keeps aside ends up in its
        // own file.
        combined->append(file->makeBuilder(sink, output.spoolsFor(sink), layers));
        files.fileNames.push_back(file->fileName);
    }
    files.outputs = std::move(combined);
    return files;
}

} // namespace tarnivo
