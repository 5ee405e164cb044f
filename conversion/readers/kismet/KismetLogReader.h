#pragma once

#include "conversion/readers/LogFormatReader.h"
#include "conversion/readers/kismet/OpenedKismetLog.h"

namespace tarnivo {

/* Reads an opened .kismet log into targets.
 *
 * Nothing is trusted before SQLite's quick_check finds the database whole
 * and the KISMET table and the columns are there. Each access point with a
 * packet it transmitted with a position is one record, placed where the
 * power-weighted centroid of those packets puts it (as --one-per-ap's
 * default rule places the sightings of other logs) and handed before its
 * packets' sightings, so that --one-per-ap places it again by whatever rule
 * is asked. An access point without such a packet is left out and counted,
 * as are the devices that are no access point.
 *
 * One pass over the packets, with memory flat in their number: without
 * sightings wanted, in no order, placing each access point before its
 * record is handed; with them, access point by access point, each one's
 * sightings held until its record is placed (one heard more than
 * memory should hold is placed by a pass over its own packets).
 */
LogReadCounts readKismetLog(const OpenedKismetLog& log, const ReadTargets& targets);

} // namespace tarnivo
