#pragma once

#include "conversion/readers/LogFormatReader.h"
#include "conversion/readers/kismet/KismetSchema.h"
#include "conversion/readers/kismet/SqliteReader.h"

#include <string>

namespace tarnivo {

/* The Bluetooth and Bluetooth LE devices of a .kismet log (phyname
 * "Bluetooth" in devices), as records of the Bluetooth layer, for a
 * conversion that asks for it.
 *
 * Each is placed from its scan reports in the data table that have a
 * position: the centroid weighted by received power (the reports' signal,
 * from version 10), as access points are placed from their packets. Its
 * name is the device record's. A device without such a report is left out
 * and counted. No sightings are handed on: those of the drive are the
 * access points' packets.
 */
bool readKismetBluetooth(SqliteReader& database, const KismetSchema& schema, const ReadTargets& targets,
    LogReadCounts& counts, std::string& error);

} // namespace tarnivo
