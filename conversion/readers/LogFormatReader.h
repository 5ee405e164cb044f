#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/model/Layer.h"
#include "conversion/model/Sighting.h"
#include "conversion/readers/LogReadCounts.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// Each access point read, with Latitude, Longitude, Ssid, MacText and what
// details the format gives filled; PassNumber and Identifier are the
// caller's.
using RecordTaker = std::function<void(ApRecord&)>;
// Each sighting of an access point with a fix, where a log keeps them,
// handed after the access point's record, though not always right after
// it: a log may give its access points' sightings mixed, as they were
// heard. accessPoint holds the details as the record has them.
using SightingTaker = std::function<void(const ApDetails& accessPoint, const Sighting& sighting)>;
// Each point of the drive's own track, where a log keeps one apart from its
// sightings (Kismet's GPS snapshots), handed before the log's records.
using TrackTaker = std::function<void(const Sighting& point)>;
// Now and then, how many of how many bytes are read; it may throw to give up.
using ReadProgress = std::function<void(std::size_t bytesRead, std::size_t bytesTotal)>;

// Where a read hands what it finds; takeSighting, progress and
// takeTrackPoint may be empty. Records of the layers not named are left out
// and counted as the logs' other entries are.
struct ReadTargets {
    RecordTaker takeRecord;
    SightingTaker takeSighting;
    ReadProgress progress;
    LayerSet layers = LayerSet::wifiOnly();
    TrackTaker takeTrackPoint {};
    // Whether the sightings' taker keeps them all until the end, as it does
    // when records are merged into one per access point: a reader may then
    // keep them too, where that spares it reading its log twice.
    bool sightingsKept = false;
};

// One read of one log, fed its bytes in order.
class LogStream {
public:
    virtual ~LogStream() = default;
    // The next piece of the log. False when the stream wants no more: the
    // log has failed, or all it holds is read.
    virtual bool feed(std::string_view piece) = 0;
    // The whole log at once, as a log held in memory comes: by default in
    // pieces of a file's size, so that streaming readers tell progress and
    // bound their memory in between; a reader of whole logs takes it as it is.
    virtual bool feedWhole(std::string bytes)
    {
        constexpr std::size_t kPieceBytes = std::size_t(1) << 20;
        const std::string_view all = bytes;
        for (std::size_t done = 0; done < all.size(); done += kPieceBytes) {
            if (!feed(all.substr(done, kPieceBytes)))
                return false;
        }
        return true;
    }
    // The end of the log; what reading it gave.
    virtual LogReadCounts finish() = 0;
};

// How surely a reader takes a file's first bytes for its own format.
enum class Match {
    No,
    Plausible, // the format has no mark of its own, and nothing speaks against it
    Certain, // the bytes carry the format's own mark
};

// One format Tarnivo reads: a unit under conversion/readers/, listed once in
// LogFormats.cpp.
class LogFormatReader {
public:
    virtual ~LogFormatReader() = default;
    // As the help and the refusal message name it: "a WiGLE CSV".
    virtual const char* name() const = 0;
    // Endings the format's files are saved under (".csv"): only a
    // tie-breaker between readers that match alike, never a match itself.
    virtual std::vector<std::string_view> fileEndings() const = 0;
    // Looks at no more than the first kIdentifyBytes of a file.
    virtual Match identify(std::string_view firstBytes) const = 0;
    // A read of a log of totalBytes (0 when unknown) into targets, which
    // outlive it.
    virtual std::unique_ptr<LogStream> open(const ReadTargets& targets, std::size_t totalBytes) const = 0;
    // For a format that is read from its file by path rather than as bytes
    // (a database, whose library opens the file itself, and the files
    // beside it): a read of the log at path, which is fed no bytes and reads
    // the file when it finishes. Null, the default, for a format read as a
    // stream of bytes; a log held in memory always comes through open().
    virtual std::unique_ptr<LogStream> openFile(const ReadTargets& targets, const std::string& path) const
    {
        (void)targets;
        (void)path;
        return nullptr;
    }
};

// How many of a file's first bytes identify needs.
inline constexpr std::size_t kIdentifyBytes = 64 * 1024;

} // namespace tarnivo
