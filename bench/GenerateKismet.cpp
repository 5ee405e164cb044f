// Writes a large Kismet .kismet log (schema version 10) of a drive, and the
// same sightings as a WiGLE CSV, one row per packet, so that the two can be
// timed against each other: 10,000 access points (fewer in a log of under
// 100,000 packets), each heard while the drive passes it, the packets of
// neighbours interleaved as Kismet logs them, each with a 100-byte frame
// that the reader must never read. Logs of more packets hear the same
// access points more often, so that their peak memory can be compared.
//
//   generate-kismet PACKETS KISMET_FILE CSV_FILE

#include "bench/Drive.h"
#include "tests/support/KismetLogWriter.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace tarnivo;

namespace {

constexpr long kMostAccessPoints = 10'000;
constexpr long kFewestPacketsPerAccessPoint = 10;
constexpr std::int64_t kStart = 1'700'000'000;

std::string macOf(long accessPoint)
{
    char mac[18];
    std::snprintf(mac, sizeof mac, "00:1A:%02lX:%02lX:%02lX:%02lX", accessPoint >> 24 & 0xFF, accessPoint >> 16 & 0xFF,
        accessPoint >> 8 & 0xFF, accessPoint & 0xFF);
    return mac;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: generate-kismet PACKETS KISMET_FILE CSV_FILE\n", stderr);
        return 2;
    }
    const long packets = std::atol(argv[1]);
    std::remove(argv[2]);
    std::FILE* csv = std::fopen(argv[3], "w");
    if (packets <= 0 || !csv) {
        std::fputs("generate-kismet: a positive count and writable files, please\n", stderr);
        return 1;
    }
    std::fputs(
        "WigleWifi-1.4,appRelease=2.26,model=Pixel 4a,release=11,device=sunfish,display=RQ3A,board=sunfish,"
        "brand=google\n"
        "MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,"
        "AccuracyMeters,Type\n",
        csv);
    using D = KismetTestDatabase;
    KismetTestDatabase database(argv[2]);
    database.run("PRAGMA journal_mode = OFF");
    database.run("PRAGMA synchronous = OFF");
    for (const std::string& create : kismetTestSchema(10))
        database.run(create);
    database.run("BEGIN");
    database.insert("INSERT INTO KISMET VALUES ('2026.01.R1', 10, 'kismetlog')", {});
    const long accessPoints =
        std::min(kMostAccessPoints, (packets + kFewestPacketsPerAccessPoint - 1) / kFewestPacketsPerAccessPoint);
    for (long ap = 0; ap < accessPoints; ++ap) {
        const std::string mac = macOf(ap);
        const std::string json = "{\"kismet.device.base.macaddr\": \"" + mac +
            "\", \"kismet.device.base.channel\": \"6\", \"dot11.device\": "
            "{\"dot11.device.last_beaconed_ssid_record\": {\"dot11.advertisedssid.ssid\": \"net" +
            std::to_string(ap % 500) + "\", \"dot11.advertisedssid.crypt_string\": \"WPA2 WPA2-PSK AES-CCMP\"}}}";
        database.insert(
            "INSERT INTO devices VALUES (?, ?, '', 'IEEE802.11', ?, -50, 0, 0, 0, 0, 0, 0, 0, "
            "'Wi-Fi AP', ?)",
            {D::integer(kStart), D::integer(kStart + packets), D::text(mac), D::blob(json)});
    }
    Drive drive(47.7111183, -91.0121750);
    const std::string frame(100, '\x42');
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database.handle(),
        "INSERT INTO packets VALUES (?, 0, 'IEEE802.11', ?, 'FF:FF:FF:FF:FF:FF', ?, 2437000, '', ?, ?, 0, 0, 0, "
        "120, ?, 'source', 127, ?, 0, '', 54.0, 0, 0, 120)",
        -1, &insert, nullptr);
    for (long i = 0; i < packets; ++i) {
        drive.advance();
        // Neighbours' packets interleave: the drive hears several at once.
        const long ap = std::min(accessPoints - 1, (i + (i * 7919) % 30) * accessPoints / packets);
        const std::string mac = macOf(ap);
        const int signal = -40 - drive.randomByte() % 50;
        sqlite3_bind_int64(insert, 1, kStart + i);
        sqlite3_bind_text(insert, 2, mac.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, mac.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 4, drive.latitude());
        sqlite3_bind_double(insert, 5, drive.longitude());
        sqlite3_bind_int(insert, 6, signal);
        sqlite3_bind_blob(insert, 7, frame.data(), static_cast<int>(frame.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        std::fprintf(csv, "%s,net%ld,[WPA2-PSK-CCMP][ESS],2023-11-14 %02ld:%02ld:%02ld,6,%d,%.7f,%.7f,200.0,5,WIFI\n",
            mac.c_str(), ap % 500, (i / 3600) % 24, (i / 60) % 60, i % 60, signal, drive.latitude(), drive.longitude());
    }
    sqlite3_finalize(insert);
    database.run("COMMIT");
    return std::fclose(csv) == 0 ? 0 : 1;
}
