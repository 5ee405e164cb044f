#include "conversion/readers/kismet/KismetDevices.h"

#include "conversion/model/LoggedTime.h"
#include "conversion/readers/kismet/KismetFields.h"

#include <algorithm>
#include <set>

namespace tarnivo {

namespace {

// The most kinds of other devices named one by one; a log of more (made
// so on purpose) has the rest counted as one.
constexpr std::size_t kMostKindsNamed = 16;
constexpr std::size_t kLongestKindName = 32;
// A device record larger than this is no scanner's: its details are not read.
constexpr int kLongestDeviceRecord = 16 * 1024 * 1024;

// The fields of the SSID record Kismet last saw beaconed, from 2019 on.
std::string ssidRecordField(const char* field)
{
    return std::string("json_extract(record, '$.\"dot11.device\".\"dot11.device.last_beaconed_ssid_record\".") +
        "\"dot11.advertisedssid." + field + "\"')";
}

std::string accessPointStatement(const KismetSchema& schema)
{
    return "WITH aps AS (SELECT devmac, " + schema.deviceColumnOrNull("first_time") + " AS first_time, " +
        schema.deviceColumnOrNull("last_time") + " AS last_time, " + schema.deviceColumnOrNull("strongest_signal") +
        " AS strongest_signal, CASE WHEN length(device) <= " + std::to_string(kLongestDeviceRecord) +
        " AND json_valid(CAST(device AS TEXT)) THEN CAST(device AS TEXT) END AS record FROM devices WHERE " +
        kKismetAccessPointDevices +
        ") SELECT devmac, first_time, last_time, strongest_signal, "
        "json_extract(record, '$.\"kismet.device.base.channel\"'), "
        "json_extract(record, '$.\"kismet.device.base.crypt\"'), " +
        ssidRecordField("ssid") + ", " + ssidRecordField("cloaked") + ", " + ssidRecordField("crypt_string") +
        ", json_extract(record, '$.\"dot11.device\".\"dot11.device.last_beaconed_ssid\"') FROM aps";
}

// A kind of device that is no access point: "Wi-Fi client", "Bluetooth
// device", "RTLAMR device".
std::string kindOfDevice(std::string_view phyname, std::string_view type)
{
    if (phyname == "IEEE802.11")
        return type == "Wi-Fi Client" ? "Wi-Fi client" : "Wi-Fi device other than an access point";
    if (phyname == "Bluetooth")
        return "Bluetooth device";
    std::string name(phyname.substr(0, kLongestKindName));
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, '?');
    return name + " device";
}

std::string pluralOf(const std::string& kind)
{
    const std::size_t device = kind.find("device");
    if (device == std::string::npos)
        return kind + "s";
    return kind.substr(0, device) + "devices" + kind.substr(device + 6);
}

} // namespace

bool KismetDevices::read(
    SqliteReader& database, const KismetSchema& schema, bool bluetoothRead, LogReadCounts& counts, std::string& error)
{
    return countOthers(database, bluetoothRead, counts, error) && readAccessPoints(database, schema, counts, error);
}

KismetAccessPoint* KismetDevices::find(std::string_view devmac)
{
    // A transmitter's packets often come in runs.
    if (devmac == m_lastDevmac)
        return m_lastFound;
    const auto found = m_indexByDevmac.find(devmac);
    m_lastDevmac = devmac;
    m_lastFound = found == m_indexByDevmac.end() ? nullptr : &m_accessPoints[found->second];
    return m_lastFound;
}

bool KismetDevices::countOthers(SqliteReader& database, bool bluetoothRead, LogReadCounts& counts, std::string& error)
{
    // Tallied here rather than grouped by SQLite, whose temporary tables
    // would cost a small log many times its size.
    SqliteReader::Rows devices = database.rows(std::string("SELECT phyname, type FROM devices WHERE NOT (") +
        kKismetAccessPointDevices + ")" + (bluetoothRead ? " AND phyname != 'Bluetooth'" : ""));
    std::set<std::string> named;
    while (devices.next()) {
        std::string kind = kindOfDevice(devices.text(0), devices.text(1));
        if (named.count(kind) == 0 && named.size() == kMostKindsNamed)
            kind = "device of another kind";
        else
            named.insert(kind);
        ++counts.lines;
        counts.tally({kind, pluralOf(kind), 1, false});
    }
    error = devices.error();
    return error.empty();
}

bool KismetDevices::readAccessPoints(
    SqliteReader& database, const KismetSchema& schema, LogReadCounts& counts, std::string& error)
{
    SqliteReader::Rows rows = database.rows(accessPointStatement(schema));
    while (rows.next()) {
        ++counts.lines;
        KismetAccessPoint& accessPoint = m_accessPoints.emplace_back();
        accessPoint.devmac = rows.text(0);
        ApDetails& details = accessPoint.details;
        details.mac = accessPoint.devmac;
        for (const auto& [column, text] : {std::pair {1, &details.firstSeen}, std::pair {2, &details.lastSeen}}) {
            if (const std::optional<std::int64_t> seconds = kismetSeconds(rows.integer(column)))
                *text = loggedTimeText(*seconds, TimeZone::Utc);
            else if (rows.integer(column) != 0)
                ++counts.timesNotRead;
        }
        if (const std::int64_t signal = rows.integer(3); signal < 0 && signal > -200)
            details.signalDbm = static_cast<int>(signal);
        details.channel = channelOfKismetText(rows.text(4));
        const bool cloaked = rows.integer(7) != 0;
        const std::string_view ssid = rows.isNull(6) ? rows.text(9) : rows.text(6);
        details.networkName = cloaked ? std::string() : ssidOfKismetText(ssid);
        details.security = securityOfKismetCrypt(rows.isNull(8) ? rows.text(5) : rows.text(8));
    }
    // In the order of their addresses, as the packets grouped by
    // transmitter come.
    std::sort(m_accessPoints.begin(), m_accessPoints.end(),
        [](const KismetAccessPoint& a, const KismetAccessPoint& b) { return a.devmac < b.devmac; });
    for (std::size_t i = 0; i < m_accessPoints.size(); ++i)
        m_indexByDevmac.emplace(m_accessPoints[i].devmac, i);
    error = rows.error();
    return error.empty();
}

} // namespace tarnivo
