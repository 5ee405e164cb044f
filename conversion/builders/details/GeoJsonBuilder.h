#pragma once

#include "conversion/builders/details/AccessPointFacts.h"
#include "conversion/builders/details/FactSlots.h"
#include "conversion/model/ApRecord.h"
#include "conversion/model/DrivePath.h"
#include "conversion/model/Layer.h"
#include "conversion/model/TextSink.h"

#include <string>
#include <vector>

namespace tarnivo {

// Builds "map.geojson" (RFC 7946): a FeatureCollection of one Point feature
// per access point, with the access point's facts (AccessPointFacts.h) as
// its properties, and one LineString feature per line of the drive path,
// whose only property is "kind": "path". Features are written to the sink as they are added, one
// per line; lines end with CR LF, but for the last, whose line end the file
// gets when it is written. With more layers than Wi-Fi, an access point's
// first property is its "layer": "wifi", "bluetooth" or "cell".
class GeoJsonBuilder {
public:
    explicit GeoJsonBuilder(TextSink& sink, LayerSet layers = LayerSet::wifiOnly());

    // facts: collectFacts(record), gathered once for all the outputs.
    void addAccessPoint(const ApRecord& record, const std::vector<ApFact>& facts);
    void addPath(const DrivePath& path);
    // Ends the collection; call once, after the last access point.
    void finish();

private:
    struct PropertyName {
        std::string_view key;
        std::string text;
    };

    void beginOnce();
    void beginFeature();
    const std::string& propertyName(std::string_view key);

    TextSink& m_sink;
    const bool m_layered;
    bool m_begun = false;
    bool m_hasFeatures = false;
    std::string m_feature;
    FactSlots<PropertyName> m_properties;
};

} // namespace tarnivo
