#pragma once

#include "conversion/AccessPointClass.h"
#include "conversion/AccessPointFacts.h"
#include "conversion/ApRecord.h"
#include "conversion/TextSink.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// Builds the detailed "map.html": the same map API through the site's
// google.js as the default page, with one icon per class of access point
// (AccessPointClass.h), pop-ups that show the access point's facts
// (AccessPointFacts.h) and a legend with the count of each class. The map
// is centred on the first access point.
//
// The page is written to the sink as it is built: its head with the first
// access point, a line of script per access point, the legend at finish().
class DetailedMapPageBuilder {
public:
    // siteBase: the site's address without a trailing "/".
    DetailedMapPageBuilder(TextSink& sink, std::string_view siteBase);

    void addAccessPoint(const ApRecord& record);
    // Ends the page; call once, after the last access point.
    void finish();

private:
    void writeHead(std::string_view longitude, std::string_view latitude, std::string_view level);

    TextSink& m_sink;
    std::string m_siteBase;
    bool m_headWritten = false;
    std::array<std::size_t, kApClasses.size()> m_counts {};
    std::vector<ApFact> m_facts;
    std::string m_line;
};

} // namespace tarnivo
