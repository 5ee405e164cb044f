#pragma once

#include "conversion/builders/RecordOutputs.h"
#include "conversion/model/Layer.h"
#include "conversion/model/TextSink.h"
#include "conversion/model/TextSpool.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

namespace tarnivo {

/* "sightings.geojsonl": every sighting as a GeoJSON feature of its own, one
 * a line (GeoJSON text sequences without the record separator, as GDAL's
 * GeoJSONSeq, tippecanoe and DuckDB read them), for pooling many people's
 * logs in engines built for billions of rows:
 *
 *   {"type": "Feature", "geometry": {"type": "Point", "coordinates": [-71.2, 42.1]},
 *    "properties": {"mac": "00:0c:41:aa:bb:cc", "name": "Home", "signal_dbm": -76,
 *    "time": "2004-06-17T03:27:22Z", "file": "drive.csv"}}
 *
 * (on one line). What is unknown is left out; "watched": true marks what the
 * watch list names. When more than Wi-Fi is asked for (--layers), each
 * feature's properties start with its "layer", and a cell tower's give its
 * "cell_key" for a MAC, as in the GeoJSON file.
 *
 * Sightings are written as they are read, in the order of the logs, before
 * records are merged, so that the file costs no memory however long the
 * drive. When records are merged and an exclude or watch list is given,
 * whether a MAC is excluded or watched may be told by a later record: the
 * lines then wait in a spool, each after its MAC (and layer), and go into
 * the file at the end, less those of excluded access points and marked for
 * watched ones. Lines end with CR LF, the last one's end being the file's.
 */
class SightingsBuilder : public RecordOutputs {
public:
    SightingsBuilder(TextSink& sink, TextSpools& spools, LayerSet layers = LayerSet::wifiOnly());

    bool detailed() const override { return false; }
    bool drawsPath() const override { return false; }
    bool takesSightings() const override { return true; }
    void mergeRecords(bool listed) override;
    void startLog(std::string_view fileName) override;
    void addSighting(const ApDetails& accessPoint, Layer layer, const Sighting& sighting) override;
    void add(const ApRecord& record) override;
    void addExcluded(const ApRecord& record) override;
    void addPath(const DrivePath&) override { }
    void finish() override;

private:
    class MergedLines;

    TextSink& m_sink;
    TextSpools& m_spools;
    bool m_layered; // more than Wi-Fi asked for: each line names its layer
    // With records merged: the lines, each after its MAC's key and a tab,
    // and the MACs of the access points excluded and watched.
    std::unique_ptr<TextSpool> m_mergedLines;
    std::unordered_set<std::string> m_excludedMacs;
    std::unordered_set<std::string> m_watchedMacs;
    std::string m_fileProperty; // ", \"file\": \"drive.csv\"", escaped once per log
    // The time property of the last sighting with a time: a scan hears many
    // networks at one second.
    std::int64_t m_lastTime = 0;
    TimeZone m_lastTimeZone = TimeZone::Utc;
    std::string m_lastTimeProperty;
    std::string m_line;
    bool m_hasLines = false;
};

} // namespace tarnivo
