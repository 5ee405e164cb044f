#pragma once

#include "conversion/builders/AccessPointClass.h"
#include "conversion/builders/details/AccessPointFacts.h"
#include "conversion/builders/details/FactSlots.h"
#include "conversion/model/ApRecord.h"
#include "conversion/model/DrivePath.h"
#include "conversion/model/TextSink.h"
#include "conversion/model/TextSpool.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// Builds the detailed "GoogleEarth.kml", an OGC KML 2.2 document: a style
// per class of access point (AccessPointClass.h), each with its icon from
// the site (map/class-KEY.png), and a folder per class that holds one
// placemark per access point. A placemark is named after the network, has
// its first-seen time as a TimeStamp, for Google Earth's time slider, and
// its class's style; the rest of its facts (AccessPointFacts.h) are its
// ExtendedData, through one Schema that names each fact once for the whole
// document, so that Google Earth shows them as a table in the balloon and
// GDAL reads them as typed fields. What the placemark's own elements say
// (the name, the class, the first-seen time) is not said again. The drive
// path, when there is one, is a folder "Path" before them, one LineString
// placemark per line. Watched access points (ApDetails::watched) are in a
// folder "Watched" of their own, first among the access points, in their
// class's style, so that they are found at a glance and each is still one
// placemark. With more layers than Wi-Fi, each layer asked for has a folder
// that holds its own Watched folder and the folders of its classes.
//
// The folders are written in class order while the placemarks come in the
// log's order: each class's placemarks wait in a spool of their own until
// the document is written, in memory or, with the programs' spools, in a
// temporary file.
class DetailedEarthDocumentBuilder {
public:
    // siteBase: the site's address without a trailing "/".
    explicit DetailedEarthDocumentBuilder(
        std::string_view siteBase, TextSpools& spools = memorySpools(), LayerSet layers = LayerSet::wifiOnly());

    // facts: collectFacts(record), gathered once for all the outputs.
    void addAccessPoint(const ApRecord& record, const std::vector<ApFact>& facts);
    void addPath(const DrivePath& path);
    // Writes the document; call once, after the last access point and the
    // path.
    // A spool that cannot give back its placemarks tells whoever made it
    // (output/FileSpools.h), which fails the file.
    void writeDocument(TextSink& sink);

private:
    struct SchemaField {
        std::string_view key;
        std::string_view label;
        std::string_view unit;
        std::string_view type;
        std::string opening; // <SimpleData name="key">, written for every value
    };

    const SchemaField& noteField(const ApFact& fact);
    std::string documentHead() const;
    void writeFolders(TextSink& sink, Layer layer);
    static void writeFolder(TextSink& sink, std::string_view name, TextSpool& placemarks);

    std::string m_siteBase;
    TextSpools& m_spools;
    const LayerSet m_layers;
    std::array<std::unique_ptr<TextSpool>, kClassCount> m_placemarks;
    std::array<std::unique_ptr<TextSpool>, kLayers.size()> m_watchedPlacemarks;
    std::string m_pathPlacemarks;
    FactSlots<SchemaField> m_fields;
    std::string m_placemark;
};

} // namespace tarnivo
