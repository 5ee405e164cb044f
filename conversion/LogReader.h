#pragma once

#include "conversion/ApRecord.h"
#include "conversion/LogFormat.h"
#include "conversion/LogReadCounts.h"
#include "platform/Failure.h"

#include <cstddef>
#include <functional>
#include <string>

namespace tarnivo {

// Reads a log of any kind LogFormat.h tells apart, handing each access point
// to takeRecord with Latitude, Longitude, Ssid, MacText and what details the
// format gives filled; PassNumber and Identifier are the caller's. A log of
// no kind Tarnivo reads fails with kUnreadableLog and hands on nothing.
// progress, when given, hears now and then how many of how many bytes are
// read; it is never called from within expat, so it may throw.
using RecordTaker = std::function<void(ApRecord&)>;
using ReadProgress = std::function<void(std::size_t bytesRead, std::size_t bytesTotal)>;

// A log held in memory.
LogReadCounts readLog(std::string bytes, const RecordTaker& takeRecord, const ReadProgress& progress = {});

// The log at path. A netxml streams through in pieces, so that memory does
// not grow with its size; the other formats are read whole. counts is set
// only when the file could be read.
Failure readLogFile(
    const std::string& path, const RecordTaker& takeRecord, LogReadCounts& counts, const ReadProgress& progress = {});

} // namespace tarnivo
