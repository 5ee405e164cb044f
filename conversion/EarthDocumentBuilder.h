#pragma once

#include "ApRecord.h"

#include <array>
#include <string>
#include <string_view>

// Builds "GoogleEarth.kml": one folder with a placemark per access point.
// Placemarks accumulate over every conversion of a run.
class EarthDocumentBuilder {
public:
    void AddPlacemark(const ApRecord& record);

    // kmlheader, the placemarks and kmlfooter, each trimmed of spaces.
    std::string BuildEarthDocument() const;
    // The same document as consecutive pieces, for writing it without a copy.
    std::array<std::string_view, 3> documentParts() const;

    // For writing the document while it is built: its head and foot, which
    // go before and after the placemarks; and takePlacemarks, which moves the
    // placemarks added so far into placemarks and leaves the document
    // without them. (Placemarks begin with "<" and end with a line end, so
    // trimming them, piece by piece or whole, changes nothing.)
    std::string_view documentHead() const;
    std::string_view documentFoot() const;
    void takePlacemarks(std::string& placemarks);

private:
    std::string m_kmlssids;
    std::string m_name;
};
