#pragma once

#include "conversion/readers/LogFormatReader.h"
#include "conversion/readers/kismet/KismetSchema.h"
#include "conversion/readers/kismet/SqliteReader.h"

#include <string>

namespace tarnivo {

// Hands each GPS snapshot of a .kismet log with a fix to take, in time
// order: the drive's track as the GPS gave it, whether or not a packet was
// logged there. A log without the snapshots table, or without GPS rows,
// hands nothing. False, with error, when the snapshots cannot be read to
// their end; those before were handed.
bool readKismetTrack(SqliteReader& database, const KismetSchema& schema, const TrackTaker& take, std::string& error);

} // namespace tarnivo
