#pragma once

#include "conversion/builders/details/AccessPointTable.h"
#include "conversion/model/ApRecord.h"
#include "conversion/model/DrivePath.h"
#include "conversion/model/Layer.h"
#include "conversion/model/TextSink.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// Builds the detailed "map.html": a page of its own, on the site's
// details.js, whose map fills the window, opens fitted to every access point
// and has a panel with the legend, search, filters and statistics. Each
// access point is drawn with its class's icon (AccessPointClass.h) and its
// pop-up shows its facts (AccessPointFacts.h); the route driven is a line
// under them.
//
// The access points are written as one data block (AccessPointTable.h), so
// the page holds them until finish() writes it whole. With more layers than
// Wi-Fi, the classes of the layers asked for follow those of the access
// points, each with its layer's name: ["bluetooth", "Bluetooth device",
// "bluetooth"], so that the page can show and count each layer.
class DetailedMapPageBuilder {
public:
    // siteBase: the site's address without a trailing "/".
    DetailedMapPageBuilder(TextSink& sink, std::string_view siteBase, LayerSet layers = LayerSet::wifiOnly());

    // A log read, by its file name; the page's title names the first.
    void addLogName(std::string_view fileName);
    // facts: collectFacts(record), gathered once for all the outputs.
    void addAccessPoint(const ApRecord& record, const std::vector<ApFact>& facts);
    // The route driven, drawn under the access points; none without a call.
    void setPath(const DrivePath& path);
    // Writes the page; call once, after the last access point and the path.
    void finish();

private:
    TextSink& m_sink;
    std::string m_siteBase;
    const LayerSet m_layers;
    AccessPointTable m_table;
    std::string m_path;
    std::string m_logNames; // as JSON strings, comma-separated
};

} // namespace tarnivo
