#pragma once

#include "conversion/builders/TextTemplate.h"
#include "conversion/builders/default/MarkerNames.h"
#include "conversion/model/ApRecord.h"
#include "conversion/model/TextSink.h"

#include <string>
#include <string_view>

namespace tarnivo {

// Builds "map.html": a fixed page head (gH), the script that centres the map
// on the run's first access point (zoom), one marker script per access point
// and the page foot. Markers accumulate over every conversion of a run.
//
// The page is written into a sink as it grows: the head together with the
// first marker (the map is centred by then), then every further marker.
// writePageEnd completes it.
//
// The page loads its map script and images from one site: siteBase is that
// site's address without a trailing "/", e.g. "file:///usr/share/tarnivo/web".
//
// A builder can be copied and assigned to set a run back to an earlier
// point; the copy writes into the same sink.
class MapPageBuilder {
public:
    MapPageBuilder(std::string_view siteBase, TextSink& page);

    // Only the first call of a run centres the map; later calls change nothing.
    void SetMapCenter(std::string_view Latitude, std::string_view Longitude);
    void AddMarker(const ApRecord& record);

    // Writes into end what follows the page written so far, so that the two
    // make the whole page: gH, CR LF, zoom, CR LF, the markers, CR LF,
    // footer. (The head is part of the end while no marker has come.)
    // Changes nothing, so the page can be completed any number of times.
    void writePageEnd(TextSink& end) const;

private:
    void writeHead(TextSink& sink) const;

    TextSink* m_page;
    std::string m_gH;
    std::string m_zoom;
    bool m_centred = false;
    bool m_headWritten = false;
    std::string m_marker2;
    MarkerNames m_markerNames;
    std::string m_ssidText;
    std::string m_windowText;
};

} // namespace tarnivo
