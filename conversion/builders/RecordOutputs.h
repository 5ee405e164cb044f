#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/model/DrivePath.h"
#include "conversion/model/LogFigures.h"
#include "conversion/model/Sighting.h"

#include <string_view>

namespace tarnivo {

// How the outputs name a log read from standard input.
inline constexpr std::string_view kStandardInputName = "-";

// Where a conversion hands its records: the builders of one set of outputs,
// each writing into the sinks of its files. What an output does not need it
// leaves to the defaults, which do nothing.
class RecordOutputs {
public:
    virtual ~RecordOutputs() = default;
    // Whether the outputs show what the logs tell beyond position, name and
    // MAC, the makers' names among it: only then does a conversion look the
    // makers up.
    virtual bool detailed() const = 0;
    // Whether the outputs draw the drive path: only then does a conversion
    // keep its points.
    virtual bool drawsPath() const { return detailed(); }
    // Whether the outputs take each sighting as it is read (addSighting).
    virtual bool takesSightings() const { return false; }

    // Records are merged into one per access point: whether an access point
    // is excluded or watched is known only once the last log is read, when
    // add() and addExcluded() hand on each access point. listed: whether an
    // exclude or a watch list was given, without which none is either.
    // Told before the first log.
    virtual void mergeRecords(bool listed) { static_cast<void>(listed); }
    // A log starts; fileName is its name without its folders,
    // kStandardInputName for standard input.
    virtual void startLog(std::string_view fileName) { static_cast<void>(fileName); }
    // One sighting of an access point, as read, before records are merged:
    // accessPoint is its record's details, layer its record's layer.
    // Sightings the exclude list names are
    // left out, and marked when the watch list names them; when records
    // are merged, those of a MAC that a later record excludes or marks are
    // not, and are the outputs' to leave out or mark.
    virtual void addSighting(const ApDetails& accessPoint, Layer layer, const Sighting& sighting)
    {
        static_cast<void>(accessPoint);
        static_cast<void>(layer);
        static_cast<void>(sighting);
    }
    // A log was read; what it gave.
    virtual void endLog(const LogFigures& figures) { static_cast<void>(figures); }

    // Adds one record, numbered already.
    virtual void add(const ApRecord& record) = 0;
    // An access point that the exclude list left out, in place of add().
    virtual void addExcluded(const ApRecord& record) { static_cast<void>(record); }
    // Adds the drive path, after the last record.
    virtual void addPath(const DrivePath& path) = 0;
    // Completes the files; call once, after the last record.
    virtual void finish() = 0;
};

} // namespace tarnivo
