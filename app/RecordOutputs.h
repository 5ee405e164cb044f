#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/model/DrivePath.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

class OutputSet;

// The outputs that tarnivo-convert's records go into, each writing into the
// sinks of its files.
class RecordOutputs {
public:
    virtual ~RecordOutputs() = default;
    // Adds one record, numbered already.
    virtual void add(const ApRecord& record) = 0;
    // Adds the drive path, after the last record; only the detailed outputs
    // draw it.
    virtual void addPath(const DrivePath& path) = 0;
    // Completes the files; call once, after the last record.
    virtual void finish() = 0;
    // The names of the files written, in the order they are reported.
    virtual std::vector<std::string_view> fileNames() const = 0;
};

// Adds the files to output: map.html and GoogleEarth.kml, or with details
// their detailed forms and map.geojson beside them.
std::unique_ptr<RecordOutputs> addRecordOutputs(OutputSet& output, bool details, const std::string& siteBase);

} // namespace tarnivo
