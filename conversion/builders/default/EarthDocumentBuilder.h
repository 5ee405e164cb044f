#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/model/TextSink.h"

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
class EarthDocumentBuilder {
public:
    explicit EarthDocumentBuilder(TextSink& document);

    void AddPlacemark(const ApRecord& record);

    // Writes into end what follows the document written so far, so that the
    // two make the whole document: kmlheader, the placemarks and kmlfooter,
    // each trimmed of spaces. Changes nothing.
    void writeDocumentEnd(TextSink& end) const;

private:
    TextSink* m_document;
    bool m_headWritten = false;
    std::string m_kmlpoi;
    std::string m_name;
};

} // namespace tarnivo
