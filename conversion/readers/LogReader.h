#pragma once

#include "conversion/readers/LogFormatReader.h"
#include "conversion/readers/LogReadCounts.h"
#include "platform/Failure.h"

#include <string>
#include <string_view>

namespace tarnivo {

// The one door every log comes through: its first bytes choose its reader
// from the table in readers/LogFormats.h, which hands each access point (and
// each sighting, where the format keeps them) to targets. A file that no
// reader takes is refused, with counts.failure saying what it seems to be,
// before anything is handed on. progress, when given, is never called from
// within expat, so it may throw.

// A log held in memory. fileName, when known, breaks ties between readers
// and names the file in hints.
LogReadCounts readLog(std::string bytes, const ReadTargets& targets, std::string_view fileName = {});
LogReadCounts readLog(std::string bytes, const RecordTaker& takeRecord, const ReadProgress& progress = {});

// The log at path, streamed through its reader in pieces, or, for a format
// read by path (a database), read by its reader from the file. counts is
// set only when the file could be read.
Failure readLogFile(const std::string& path, const ReadTargets& targets, LogReadCounts& counts);

} // namespace tarnivo
