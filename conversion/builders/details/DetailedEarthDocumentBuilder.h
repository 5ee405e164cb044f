#pragma once

#include "conversion/builders/details/AccessPointClass.h"
#include "conversion/builders/details/AccessPointFacts.h"
#include "conversion/model/ApRecord.h"
#include "conversion/model/DrivePath.h"
#include "conversion/model/TextSink.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// Builds the detailed "GoogleEarth.kml", an OGC KML 2.2 document: a style
// per class of access point (AccessPointClass.h), each with its icon from
// the site (map/class-KEY.png), and a folder per class that holds one
// placemark per access point. A placemark carries the access point's facts
// (AccessPointFacts.h) as ExtendedData and, for people, as its description;
// its first-seen time as a TimeStamp, for Google Earth's time slider. The
// drive path, when there is one, is a folder "Path" before them, one
// LineString placemark per line.
//
// The folders are written in class order, so placemarks are kept until
// the document is written.
class DetailedEarthDocumentBuilder {
public:
    // siteBase: the site's address without a trailing "/".
    explicit DetailedEarthDocumentBuilder(std::string_view siteBase);

    void addAccessPoint(const ApRecord& record);
    void addPath(const DrivePath& path);
    void writeDocument(TextSink& sink) const;

private:
    void appendDescription(const std::vector<ApFact>& facts);

    std::string m_siteBase;
    std::array<std::string, kApClasses.size()> m_placemarks;
    std::string m_pathPlacemarks;
    std::vector<ApFact> m_facts;
    std::string m_html;
};

} // namespace tarnivo
