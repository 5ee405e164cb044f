#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/model/DrivePath.h"

namespace tarnivo {

// Where a conversion hands its records: the builders of one set of outputs,
// each writing into the sinks of its files.
class RecordOutputs {
public:
    virtual ~RecordOutputs() = default;
    // Whether the outputs show what the logs tell beyond position, name and
    // MAC, the makers' names and the drive path among it: only then does a
    // conversion look the makers up and draw the path.
    virtual bool detailed() const = 0;
    // Adds one record, numbered already.
    virtual void add(const ApRecord& record) = 0;
    // Adds the drive path, after the last record.
    virtual void addPath(const DrivePath& path) = 0;
    // Completes the files; call once, after the last record.
    virtual void finish() = 0;
};

} // namespace tarnivo
