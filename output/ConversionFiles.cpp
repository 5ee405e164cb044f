#include "output/ConversionFiles.h"

#include "conversion/builders/default/DefaultOutputs.h"
#include "conversion/builders/details/DetailedOutputs.h"
#include "output/OutputFiles.h"
#include "output/OutputSet.h"

namespace tarnivo {

ConversionFiles addConversionFiles(OutputSet& output, bool details, std::string_view siteBase, EarthFileForm earthForm)
{
    TextSink& page = output.add(kMapFileName);
    const bool zipped = earthForm == EarthFileForm::Kmz;
    const char* documentName = zipped ? kEarthKmzFileName : kEarthFileName;
    TextSink& document = zipped ? output.addZipped(documentName, kKmzEntryName) : output.add(documentName);
    if (!details)
        return {std::make_unique<DefaultOutputs>(siteBase, page, document), {kMapFileName, documentName}};
    TextSink& geoJson = output.add(kGeoJsonFileName);
    return {std::make_unique<DetailedOutputs>(siteBase, page, document, output.spoolsFor(document), geoJson),
        {kMapFileName, documentName, kGeoJsonFileName}};
}

} // namespace tarnivo
