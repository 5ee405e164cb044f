#pragma once

#include "ApRecord.h"
#include "MarkerNames.h"
#include "TextTemplate.h"

#include <array>
#include <string>
#include <string_view>

// Builds "map.html": a fixed page head (gH), the script that centres the map
// on the run's first access point (zoom), one marker script per access point
// and the page foot. Markers accumulate over every conversion of a run.
//
// The page loads its map script and images from one site: siteBase is that
// site's address without a trailing "/", e.g. "file:///usr/share/tarnivo/web".
class MapPageBuilder {
public:
    explicit MapPageBuilder(std::string_view siteBase);

    // Only the first call of a run centres the map; later calls change nothing.
    void SetMapCenter(std::string_view Latitude, std::string_view Longitude);
    void AddMarker(const ApRecord& record);

    // The whole page: gH, CR LF, zoom, CR LF, the markers, CR LF, footer.
    std::string AssemblePage() const;
    // The same page as consecutive pieces, for writing it without a copy.
    std::array<std::string_view, 7> pageParts() const;

    // For writing the page while it is built: its head (gH and the centring
    // script, final once the first marker is added) and its foot, which go
    // before and after the markers; and takeMarkers, which moves the markers
    // added so far into markers and leaves the page without them.
    std::array<std::string_view, 4> pageHead() const;
    std::array<std::string_view, 2> pageFoot() const;
    void takeMarkers(std::string& markers);

private:
    std::string m_gH;
    std::string m_zoom;
    bool m_centred = false;
    std::string m_marker3;
    MarkerNames m_markerNames;
    std::string m_ssidText;
    std::string m_windowText;
};
