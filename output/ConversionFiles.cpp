#include "output/ConversionFiles.h"

#include "conversion/builders/default/DefaultOutputs.h"
#include "conversion/builders/details/DetailedOutputs.h"
#include "output/OutputFiles.h"
#include "output/OutputSet.h"

namespace tarnivo {

ConversionFiles addConversionFiles(OutputSet& output, bool details, std::string_view siteBase)
{
    TextSink& page = output.add(kMapFileName);
    TextSink& document = output.add(kEarthFileName);
    if (!details)
        return {std::make_unique<DefaultOutputs>(siteBase, page, document), {kMapFileName, kEarthFileName}};
    TextSink& geoJson = output.add(kGeoJsonFileName);
    return {std::make_unique<DetailedOutputs>(siteBase, page, document, geoJson),
        {kMapFileName, kEarthFileName, kGeoJsonFileName}};
}

} // namespace tarnivo
