/*
 * Turns the Bluetooth devices of a Kismet database into placed records of the Bluetooth layer. One
 * query reads each Bluetooth device row into a list, indexed by devmac. A second query runs only
 * when the schema has data columns, and folds each positioned report into its device's placement.
 * A final pass hands on each device that has at least one report and counts the rest as left out
 * without a fix. A query error stops the read before any record is handed on.
 */
#include "conversion/readers/kismet/KismetBluetooth.h"

#include "conversion/model/CoordinateText.h"
#include "conversion/model/LoggedTime.h"
#include "conversion/model/RecordFields.h"
#include "conversion/model/TextEncoding.h"
#include "conversion/readers/kismet/KismetFields.h"
#include "conversion/readers/kismet/KismetPackets.h"

#include <unordered_map>
#include <vector>

namespace tarnivo {

namespace {

// Holds a device's record, as filled from its row, together with the reports gathered for it until
// the final pass.
struct BluetoothDevice {
    ApRecord record;
    KismetPlacement placement;
};

std::string deviceStatement(const KismetSchema& schema)
{
    // Columns the schema may lack are read as NULL, so column indexes 0 to 4 stay fixed for the
    // reads below. The JSON is parsed only from blobs of at most 16777216 bytes that hold valid
    // JSON. The base name is preferred, falling back to the common name.
    return "SELECT devmac, " + schema.deviceColumnOrNull("first_time") + ", " + schema.deviceColumnOrNull("last_time") +
        ", CASE WHEN length(device) <= 16777216 AND json_valid(CAST(device AS TEXT)) THEN "
        "coalesce(json_extract(CAST(device AS TEXT), '$.\"kismet.device.base.name\"'), "
        "json_extract(CAST(device AS TEXT), '$.\"kismet.device.base.commonname\"')) END, " +
        schema.deviceColumnOrNull("type") + " FROM devices WHERE phyname = 'Bluetooth' ORDER BY devmac";
}

std::string reportStatement(const KismetSchema& schema)
{
    // Reports at exactly 0, 0 are dropped in the query as having no position.
    return "SELECT devmac, lat, lon, " + schema.dataColumnOrNull("signal") + ", " + schema.dataColumnOrNull("ts_sec") +
        " FROM data WHERE phyname = 'Bluetooth' AND (lat != 0 OR lon != 0)";
}

} // namespace

bool readKismetBluetooth(SqliteReader& database, const KismetSchema& schema, const ReadTargets& targets,
    LogReadCounts& counts, std::string& error)
{
    // Indexes are kept rather than pointers, since emplace_back may move earlier devices.
    std::vector<BluetoothDevice> devices;
    std::unordered_map<std::string, std::size_t> indexByDevmac;
    SqliteReader::Rows rows = database.rows(deviceStatement(schema));
    while (rows.next()) {
        // Each device row counts as a line, whether or not it is handed on later.
        ++counts.lines;
        BluetoothDevice& device = devices.emplace_back();
        ApRecord& record = device.record;
        record.layer = Layer::Bluetooth;
        record.details.mac = rows.text(0);
        record.details.networkName = exportTextAsUtf8(std::string(rows.text(3)));
        // Only the type text "BTLE" marks a device as low energy.
        record.details.lowEnergy = rows.text(4) == "BTLE";
        for (const auto& [column, text] :
            {std::pair {1, &record.details.firstSeen}, std::pair {2, &record.details.lastSeen}}) {
            // A time that kismetSeconds does not accept leaves the field as it was.
            if (const std::optional<std::int64_t> seconds = kismetSeconds(rows.integer(column)))
                *text = loggedTimeText(*seconds, TimeZone::Utc);
        }
        // emplace keeps the first index for a repeated devmac, so all of its reports go to the
        // first device; a later duplicate gets no reports and is left out without a fix.
        indexByDevmac.emplace(record.details.mac, devices.size() - 1);
    }
    if (!rows.error().empty()) {
        error = rows.error();
        return false;
    }
    if (!schema.dataColumns.empty()) {
        SqliteReader::Rows reports = database.rows(reportStatement(schema));
        const bool read = readKismetSightingRows(
            reports, schema,
            [&](std::string_view devmac, const Sighting& sighting) {
                const auto found = indexByDevmac.find(std::string(devmac));
                // Reports of a devmac with no device row are ignored.
                if (found == indexByDevmac.end())
                    return;
                devices[found->second].placement.add(sighting);
            },
            error);
        if (!read)
            return false;
    }
    for (BluetoothDevice& device : devices) {
        if (device.placement.centroid.count() == 0) {
            counts.leaveOutWithoutFix("Bluetooth device without a fix", "Bluetooth devices without a fix");
            continue;
        }
        // The centroid is taken only from devices whose count is above zero, as checked just
        // above; signalDbm is the strongest report's.
        const GeoPoint place = device.placement.centroid.centroid();
        device.record.Latitude = placedCoordinateText(place.latitude);
        device.record.Longitude = placedCoordinateText(place.longitude);
        device.record.details.signalDbm = device.placement.strongestDbm;
        fillTokens(device.record);
        ++counts.records;
        targets.takeRecord(device.record);
    }
    return true;
}

} // namespace tarnivo
