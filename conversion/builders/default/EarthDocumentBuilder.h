#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/model/Layer.h"
#include "conversion/model/TextSink.h"

#include <array>
#include <string>
#include <string_view>

namespace tarnivo {

// Builds "GoogleEarth.kml": one folder with a placemark per access point.
// Placemarks accumulate over every conversion of a run.
//
// The document is written into a sink as it grows: kmlheader, trimmed of
// spaces, together with the first placemark, then every further placemark.
// writeDocumentEnd completes it. (Placemarks begin with "<" and end with a
// line end, so the placemarks trimmed as a whole are the placemarks.)
//
// A builder can be copied and assigned to set a run back to an earlier
// point; the copy writes into the same sink.
//
// With more layers than Wi-Fi, the folder holds a folder per layer asked
// for: the Wi-Fi placemarks are written as they come, into the first; those
// of the other layers wait in the builder until the end.
class EarthDocumentBuilder {
public:
    explicit EarthDocumentBuilder(TextSink& document, LayerSet layers = LayerSet::wifiOnly());

    void AddPlacemark(const ApRecord& record);

    // Writes into end what follows the document written so far, so that the
    // two make the whole document: kmlheader, the placemarks and kmlfooter,
    // each trimmed of spaces. Changes nothing.
    void writeDocumentEnd(TextSink& end) const;

private:
    void writeHead(TextSink& sink) const;

    TextSink* m_document;
    LayerSet m_layers;
    // The placemarks of each layer but Wi-Fi, until the end.
    std::array<std::string, kLayers.size()> m_heldPlacemarks;
    bool m_headWritten = false;
    std::string m_kmlpoi;
    std::string m_name;
};

} // namespace tarnivo
