#pragma once

#include "conversion/ConversionProgress.h"
#include "conversion/builders/RecordOutputs.h"
#include "conversion/model/ApRecord.h"
#include "conversion/model/Sighting.h"
#include "conversion/placement/DrivePathBuilder.h"
#include "conversion/placement/ExcludeList.h"
#include "conversion/placement/OnePerAccessPoint.h"
#include "conversion/placement/WatchList.h"
#include "conversion/readers/LogReader.h"
#include "platform/Failure.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace tarnivo {

// What a user may ask of a conversion beyond its outputs.
struct ConversionChoices {
    // What to leave out of every output.
    ExcludeList excluded;
    // What to mark in every output, unless it is left out.
    WatchList watched;
    // With a rule, one record per access point: the records of one MAC,
    // across logs, merged and placed by it.
    std::optional<PlacementRule> onePerAccessPoint;
    // Which kinds of transmitter the logs give records of; the others are
    // left out and counted.
    LayerSet layers = LayerSet::wifiOnly();
};

// How the conversion of one log went.
struct ConversionReport {
    Failure readFailure; // the file and the system's reason, when it could not be read
    LogReadCounts counts;
};

/* The one way from logs to outputs, for the windows and tarnivo-convert
 * alike. One conversion lives for a run of logs:
 *
 *   read (readers/, whichever format a log's bytes show)
 *   -> number (pass numbers start at 1 in every log)
 *   -> merge and place, with one record per access point (placement/)
 *   -> leave out what the exclude list names, mark what the watch list names
 *   -> look up the makers and draw the drive path, for detailed outputs
 *   -> hand to the outputs (builders/)
 *
 * Every log adds its records to those of the earlier ones. Without one
 * record per access point and without detailed outputs, a record goes on to
 * the outputs as it is read and the conversion keeps nothing of it, so a
 * caller can set a run back by its outputs alone.
 */
class Conversion {
public:
    explicit Conversion(RecordOutputs& outputs, ConversionChoices choices = {});
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    // Converts the log fileName in folder: the file the picker's Open
    // command names. A file that cannot be read changes nothing.
    ConversionReport ConvertSummary(
        const std::string& folder, const std::string& fileName, ConversionProgress* progress = nullptr);
    // Converts the log at path. With progress, reports how far it has come
    // and throws ConversionCancelled when asked to give up.
    ConversionReport convertFile(const std::string& path, ConversionProgress* progress = nullptr);
    // Converts a log already in memory; fileName, when known, breaks ties
    // between formats.
    LogReadCounts convertLog(std::string bytes, std::string_view fileName = {}, ConversionProgress* progress = nullptr);

    // Hands the merged access points and the drive path on and completes the
    // outputs; call once, after the last log.
    void finish();

    // How many access points the exclude list left out.
    std::size_t excludedCount() const { return m_excludedCount; }
    // How many of the access points handed on the watch list marked.
    std::size_t watchedCount() const { return m_watchedCount; }
    // With one record per access point, how many access points the records
    // made, those excluded included; after finish().
    std::optional<std::size_t> accessPointCount() const;
    // How many records of the layer the outputs were handed, those excluded
    // included: with one record per access point, how many the records of
    // the layer made; after finish().
    std::size_t layerCount(Layer layer) const { return m_layerCounts[static_cast<std::size_t>(layer)]; }
    // Whether the detailed outputs lack a path because no record had a UTC time.
    bool lacksPathTimes() const { return m_outputs.drawsPath() && !m_path.hasTimes(); }

private:
    ReadTargets readTargets(ConversionProgress* progress);
    void take(ApRecord& record);
    void takeSighting(const ApDetails& accessPoint, const Sighting& sighting);
    void takeTrackPoint(const Sighting& point);
    // sighting: sightingOf(record).
    void show(ApRecord& record, const std::optional<Sighting>& sighting);
    void showSighting(const Sighting& sighting);
    void endLog(const LogReadCounts& counts);

    RecordOutputs& m_outputs;
    const ExcludeList m_excluded;
    const WatchList m_watched;
    const LayerSet m_layers;
    std::optional<OnePerAccessPoint> m_onePerAccessPoint;
    // With one record per access point: the MACs of which any record names
    // an excluded network, so that no other record of them shows it.
    std::unordered_set<std::string> m_excludedMacs;
    // Likewise the MACs of which any record names a watched network.
    std::unordered_set<std::string> m_watchedMacs;
    DrivePathBuilder m_path;
    // Whether the log being read gave its own track: its path is then drawn
    // from the track alone, not from where its records and sightings were.
    bool m_logHasTrack = false;
    // The last record's point of the path, held back until it is clear
    // whether sightings beside it stand for it.
    std::optional<Sighting> m_recordPathPoint;
    // Likewise the last record's sighting, for outputs that take sightings,
    // and the details and layer of the last access point shown a sighting of.
    std::optional<Sighting> m_recordSighting;
    ApDetails m_sightingDetails;
    Layer m_sightingLayer = Layer::Wifi;
    std::size_t m_excludedCount = 0;
    std::array<std::size_t, kLayers.size()> m_layerCounts {};
    std::size_t m_watchedCount = 0;
};

} // namespace tarnivo
