#include "conversion/readers/kismet/KismetTrack.h"

#include "conversion/readers/kismet/KismetPackets.h"

namespace tarnivo {

bool readKismetTrack(SqliteReader& database, const KismetSchema& schema, const TrackTaker& take, std::string& error)
{
    if (!schema.hasSnapshotTrack())
        return true;
    // Rows of (address, lat, lon, signal, ts_sec), as the packets give
    // their sightings, so that both are read by one set of rules.
    SqliteReader::Rows rows = database.rows(
        "SELECT '', lat, lon, NULL, ts_sec FROM snapshots "
        "WHERE snaptype = 'GPS' AND (lat != 0 OR lon != 0) ORDER BY ts_sec" +
        std::string(schema.snapshotColumns.count("ts_usec") ? ", ts_usec" : ""));
    return readKismetSightingRows(
        rows, schema, [&take](std::string_view, const Sighting& point) { take(point); }, error);
}

} // namespace tarnivo
