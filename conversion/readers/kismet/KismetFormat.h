#pragma once

#include "conversion/readers/LogFormatReader.h"

namespace tarnivo {

/* Kismet's own .kismet log: an SQLite database (its tables:
 * shared/formats notes, in short in KismetSchema.h and KismetPackets.h),
 * known by SQLite's header and Kismet's KISMET table among the first bytes.
 *
 * Read from its file by path, as SQLite reads a database, never changed
 * and with nothing left beside it (OpenedKismetLog.h); a log held in memory
 * is gathered whole and read where it lies. How it becomes records:
 * KismetLogReader.h.
 */
const LogFormatReader& kismetFormat();

} // namespace tarnivo
