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

// The access points' addresses are gathered once into SQLite's index of an
// IN list, in memory and of the access points' size, whatever the number
// of packets; each packet's transmitter is then one look-up in it, where a
// look-up in Kismet's own index of devices would also read the device's
// row for its type.
std::string sightingStatement(const KismetSchema& schema, bool grouped, bool oneTransmac)
{
    std::string sql = "SELECT transmac, lat, lon, " + schema.packetColumnOrNull("signal") + ", " +
        schema.packetColumnOrNull("ts_sec") +
        " FROM packets WHERE phyname = 'IEEE802.11' AND (lat != 0 OR lon != 0) AND transmac IN (SELECT devmac FROM "
        "devices WHERE phyname = 'IEEE802.11' AND type = 'Wi-Fi AP')";
    if (oneTransmac)
        sql += " AND transmac = ?";
    if (grouped) {
        sql += " ORDER BY transmac";
        for (const char* time : {"ts_sec", "ts_usec"}) {
            if (schema.hasPacketColumn(time))
                sql += std::string(", ") + time;
        }
    }
    return sql;
}

bool isPosition(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90 &&
        std::fabs(longitude) <= 180 && (latitude != 0 || longitude != 0);
}

} // namespace

bool readKismetSightings(SqliteReader& database, const KismetSchema& schema, bool grouped,
    std::string_view onlyTransmac, const TakePacketSighting& take, std::string& error)
{
    SqliteReader::Rows rows = onlyTransmac.empty()
        ? database.rows(sightingStatement(schema, grouped, false))
        : database.rows(sightingStatement(schema, grouped, true), {onlyTransmac});
    return readKismetSightingRows(rows, schema, take, error);
}

bool readKismetSightingRows(
    SqliteReader::Rows& rows, const KismetSchema& schema, const TakePacketSighting& take, std::string& error)
{
    const double scale = schema.integerCoordinates ? kIntegerDegreesScale : 1;
    Sighting sighting;
    while (rows.next()) {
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
