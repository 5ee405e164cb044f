#include "conversion/readers/kismet/KismetPackets.h"

#include "conversion/readers/kismet/KismetFields.h"

#include <cmath>

namespace tarnivo {

namespace {

constexpr double kIntegerDegreesScale = 1e-5;
// Kept on purpose: a signal outside what a receiver hears (a log made so,
// or a driver's garbage) is no signal, rather than a weight that swamps
// every other sighting of its access point.
constexpr std::int64_t kWeakestDbm = -150;
constexpr std::int64_t kStrongestDbm = 30;
// Often enough for a progress bar and for giving up at once, seldom enough
// to cost nothing.
constexpr std::size_t kRowsPerProgress = 4096;

// Every Wi-Fi packet with a position, in the order logged: the caller
// tells by its transmitter whether an access point sent it, a look-up in
// memory, where SQLite would look each packet's transmitter up in an index
// of its own; and no sort, which would cost more than a second pass.
std::string sightingStatement(const KismetSchema& schema)
{
    return "SELECT transmac, lat, lon, " + schema.packetColumnOrNull("signal") + ", " +
        schema.packetColumnOrNull("ts_sec") + (schema.packetsHaveRowid ? ", rowid" : ", NULL") +
        " FROM packets WHERE phyname = 'IEEE802.11' AND (lat != 0 OR lon != 0)";
}

bool isPosition(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90 &&
        std::fabs(longitude) <= 180 && (latitude != 0 || longitude != 0);
}

} // namespace

bool readKismetSightings(SqliteReader& database, const KismetSchema& schema, const TakePacketSighting& take,
    const PacketProgress& progress, std::string& error)
{
    SqliteReader::Rows rows = database.rows(sightingStatement(schema));
    return readKismetSightingRows(rows, schema, take, error, progress);
}

std::int64_t lastKismetPacket(SqliteReader& database)
{
    SqliteReader::Rows last = database.rows("SELECT max(rowid) FROM packets");
    return last.next() ? last.integer(0) : 0;
}

bool readKismetSightingRows(SqliteReader::Rows& rows, const KismetSchema& schema, const TakePacketSighting& take,
    std::string& error, const PacketProgress& progress)
{
    const double scale = schema.integerCoordinates ? kIntegerDegreesScale : 1;
    Sighting sighting;
    for (std::size_t row = 1; rows.next(); ++row) {
        if (progress && row % kRowsPerProgress == 0)
            progress(rows.integer(5));
        sighting.place = {rows.real(1) * scale, rows.real(2) * scale};
        if (!rows.isNumber(1) || !rows.isNumber(2) || !isPosition(sighting.place.latitude, sighting.place.longitude))
            continue;
        const std::int64_t signal = rows.integer(3);
        sighting.signalDbm.reset();
        if (signal != 0 && signal >= kWeakestDbm && signal <= kStrongestDbm)
            sighting.signalDbm = static_cast<int>(signal);
        sighting.time = kismetSeconds(rows.integer(4));
        take(rows.text(0), sighting);
    }
    error = rows.error();
    return error.empty();
}

} // namespace tarnivo
