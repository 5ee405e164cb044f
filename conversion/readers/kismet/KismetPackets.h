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
// before were taken.
bool readKismetSightings(
    SqliteReader& database, const KismetSchema& schema, const TakePacketSighting& take, std::string& error);

// The sightings of rows of (address, lat, lon, signal, ts_sec), as the
// packets' and the data's rows give them, read by the same rules.
bool readKismetSightingRows(
    SqliteReader::Rows& rows, const KismetSchema& schema, const TakePacketSighting& take, std::string& error);

} // namespace tarnivo
