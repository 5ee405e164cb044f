#pragma once

#include "conversion/model/Sighting.h"
#include "conversion/model/SightingCentroid.h"
#include "conversion/readers/kismet/KismetSchema.h"
#include "conversion/readers/kismet/SqliteReader.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarnivo {

/* The packets of a .kismet log that an access point transmitted (transmac)
 * with a position, each a sighting of it: where the scanner was, the
 * signal it heard (0 is none) and when. A position of 0/0 is no fix.
 *
 * One statement steps over them, asking only for the columns a sighting
 * needs and never for the packet itself, so memory stays the same however
 * many packets the log holds. Grouped, they come access point by access
 * point in the order of their addresses, each in time order; SQLite sorts
 * them in its own temporary files.
 */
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

// False, with error, when the packets cannot be read to their end; those
// before were taken. onlyTransmac, when not empty, reads the packets of
// that access point alone.
bool readKismetSightings(SqliteReader& database, const KismetSchema& schema, bool grouped,
    std::string_view onlyTransmac, const TakePacketSighting& take, std::string& error);

// The sightings of rows of (address, lat, lon, signal, ts_sec), as the
// packets' and the data's rows give them, read by the same rules.
bool readKismetSightingRows(
    SqliteReader::Rows& rows, const KismetSchema& schema, const TakePacketSighting& take, std::string& error);

} // namespace tarnivo
