#pragma once

#include "conversion/model/ApRecord.h"
#include "conversion/readers/LogReadCounts.h"
#include "conversion/readers/kismet/KismetPackets.h"
#include "conversion/readers/kismet/KismetSchema.h"
#include "conversion/readers/kismet/SqliteReader.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarnivo {

// An access point of a .kismet log: what its device record tells, and
// where its packets place it.
struct KismetAccessPoint {
    std::string devmac; // as the log writes it, the key its packets name it by
    ApDetails details;
    KismetPlacement placement; // by its packets with a position
    bool handed = false; // on, before its first sighting
};

/* The devices of a .kismet log: its access points (devices of type
 * "Wi-Fi AP"), in the order of their addresses as the log writes them, and
 * the others counted by kind. Clients, bridged devices and every other
 * phy's devices (Bluetooth, utility meters) are not access points.
 *
 * Each access point's SSID, security and channel come from its device
 * record (JSON), read by SQLite's own JSON functions; a record that is no
 * valid JSON, or larger than any scanner writes, costs those details, not
 * the access point.
 */
class KismetDevices {
public:
    // False, with error, when the devices table cannot be read. Bluetooth
    // devices are counted as left out unless they are read apart.
    bool read(SqliteReader& database, const KismetSchema& schema, bool bluetoothRead, LogReadCounts& counts,
        std::string& error);

    std::vector<KismetAccessPoint>& accessPoints() { return m_accessPoints; }
    // The access point of a packet's transmitter; null for another device.
    KismetAccessPoint* find(std::string_view devmac);

private:
    bool countOthers(SqliteReader& database, bool bluetoothRead, LogReadCounts& counts, std::string& error);
    bool readAccessPoints(
        SqliteReader& database, const KismetSchema& schema, LogReadCounts& counts, std::string& error);

    std::vector<KismetAccessPoint> m_accessPoints;
    // Keys view the access points' own devmac, so that a packet's
    // transmitter is looked up without a copy.
    std::unordered_map<std::string_view, std::size_t> m_indexByDevmac;
    // The last address looked up, and what it found.
    std::string m_lastDevmac;
    KismetAccessPoint* m_lastFound = nullptr;
};

// What selects a log's access points among its devices.
inline constexpr const char* kKismetAccessPointDevices = "phyname = 'IEEE802.11' AND type = 'Wi-Fi AP'";

} // namespace tarnivo
