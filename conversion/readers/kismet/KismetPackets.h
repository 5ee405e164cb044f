#pragma once

#include "conversion/model/Sighting.h"
#include "conversion/model/SightingCentroid.h"
#include "conversion/readers/kismet/KismetSchema.h"
#include "conversion/readers/kismet/SqliteReader.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarnivo {

// Where a transmitter's sightings place it: their power-weighted centroid,
// and the strongest signal among them.
struct KismetPlacement {
    SightingCentroid centroid {milliwattsOf};
    std::optional<int> strongestDbm;

    void add(const Sighting& sighting)
    {
        centroid.add(sighting);
        if (sighting.signalDbm && (!strongestDbm || *sighting.signalDbm > *strongestDbm))
            strongestDbm = sighting.signalDbm;
    }
};

using TakePacketSighting = std::function<void(std::string_view transmac, const Sighting& sighting)>;
// How far a pass over the packets has come: the rowid of a packet read,
// which grows with the log. It may throw, to give up.
using PacketProgress = std::function<void(std::int64_t rowid)>;

/* The Wi-Fi packets of a .kismet log with a position, each a sighting of
 * its transmitter (transmac), an access point or not: where the scanner
 * was, the signal it heard (0 is none) and when. A position of 0/0 is no
 * fix.
 *
 * One statement steps over them in the order logged, asking only for the
 * columns a sighting needs and never for the packet itself, so memory
 * stays the same however many packets the log holds.
 */
// False, with error, when the packets cannot be read to their end; those
// before were taken. progress, which may be empty, hears now and then.
bool readKismetSightings(SqliteReader& database, const KismetSchema& schema, const TakePacketSighting& take,
    const PacketProgress& progress, std::string& error);

// The rowid of the log's last packet, where its passes end; 0 for none.
std::int64_t lastKismetPacket(SqliteReader& database);

// The sightings of rows of (address, lat, lon, signal, ts_sec), as the
// packets' and the data's rows give them, read by the same rules; progress
// hears the rows' sixth column, their rowid.
bool readKismetSightingRows(SqliteReader::Rows& rows, const KismetSchema& schema, const TakePacketSighting& take,
    std::string& error, const PacketProgress& progress = {});

} // namespace tarnivo
