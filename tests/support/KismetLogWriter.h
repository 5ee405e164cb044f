/*
 * Builds SQLite databases laid out as Kismet logs of a chosen schema version, from plain structs
 * of devices, packets, Bluetooth reports and GPS points. kismetTestSchema gives the version's
 * CREATE TABLE statements. KismetTestDatabase wraps one sqlite3 connection with exec, bound insert
 * and serialize. fillKismetTestLog sets the page size, creates the tables and inserts every row
 * inside one transaction, and kismetTestLogBytes does this in memory and returns the file's bytes.
 * The page size comes first, since SQLite fixes it once the database holds data.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarnivo {

// Writes Kismet .kismet logs from their layout (shared formats notes, and
// conversion/readers/kismet/), table by table for each schema version, for
// the tests, the fuzzer's seeds and the benchmarks: no real .kismet file
// may be kept in the tree.

struct KismetTestDevice {
    std::string phyname = "IEEE802.11";
    std::string devmac;
    std::string type = "Wi-Fi AP";
    std::int64_t firstTime = 1'700'000'000;
    std::int64_t lastTime = 1'700'000'600;
    int strongestSignal = -50;
    std::string json; // the device record
};

struct KismetTestPacket {
    std::int64_t tsSec = 1'700'000'000;
    std::string phyname = "IEEE802.11";
    std::string transmac;
    double latitude = 0; // degrees; version 4 stores them x 100,000
    double longitude = 0;
    int signal = 0;
};

struct KismetTestLog {
    // 10 is the newest layout written here, the only one whose data table has a signal column.
    int version = 10;
    std::string kismetVersion = "2025.09.R1";
    std::vector<KismetTestDevice> devices;
    std::vector<KismetTestPacket> packets;
    // Bluetooth scan reports: devmac, with version 10's signal.
    std::vector<KismetTestPacket> data;
    // GPS snapshots: the drive's track, by time, latitude and longitude.
    std::vector<KismetTestPacket> track;
    int pageBytes = 1024;
};

// The CREATE TABLE statements of a version's log.
inline std::vector<std::string> kismetTestSchema(int version)
{
    // Through version 4 coordinates are scaled integers (see kismetTestCoordinate); later versions
    // use REAL. Version 5 adds alt, speed and heading to packets and data.
    const std::string coordinate = version <= 4 ? "INT" : "REAL";
    const std::string motion = version >= 5 ? "alt REAL, speed REAL, heading REAL, " : "";
    std::string packets =
        "CREATE TABLE packets (ts_sec INT, ts_usec INT, phyname TEXT, sourcemac TEXT, destmac TEXT, "
        "transmac TEXT, frequency REAL, devkey TEXT, lat " +
        coordinate + ", lon " + coordinate + ", " + motion +
        "packet_len INT, signal INT, datasource TEXT, dlt INT, packet BLOB, error INT";
    // Columns are appended version by version in this order. fillKismetTestLog appends values in
    // the same order, and the two lists must agree or every packet insert fails on its column
    // count.
    if (version >= 6)
        packets += ", tags TEXT";
    if (version >= 7)
        packets += ", datarate REAL";
    if (version >= 8)
        packets += ", hash INT, packetid INT";
    if (version >= 9)
        packets += ", packet_full_len INT";
    // The devices UNIQUE clause with ON CONFLICT REPLACE makes a second device with the same
    // phyname and devmac replace the first instead of failing.
    return {
        "CREATE TABLE KISMET (kismet_version TEXT, db_version INT, db_module TEXT)",
        "CREATE TABLE devices (first_time INT, last_time INT, devkey TEXT, phyname TEXT, devmac TEXT, "
        "strongest_signal INT, min_lat " +
            coordinate + ", min_lon " + coordinate + ", max_lat " + coordinate + ", max_lon " + coordinate +
            ", avg_lat " + coordinate + ", avg_lon " + coordinate +
            ", bytes_data INT, type TEXT, device BLOB, UNIQUE(phyname, devmac) ON CONFLICT REPLACE)",
        packets + ")",
        "CREATE TABLE data (ts_sec INT, ts_usec INT, phyname TEXT, devmac TEXT, lat " + coordinate + ", lon " +
            coordinate + ", " + motion + "datasource TEXT, type TEXT, json TEXT" +
            (version >= 10 ? ", signal INT" : "") + ")",
        "CREATE TABLE snapshots (ts_sec INT, ts_usec INT, lat " + coordinate + ", lon " + coordinate +
            ", snaptype TEXT, json TEXT)",
        "CREATE TABLE datasources (uuid TEXT, typestring TEXT, definition TEXT, name TEXT, interface TEXT, json "
        "TEXT)",
        "CREATE TABLE alerts (ts_sec INT, ts_usec INT, phyname TEXT, devmac TEXT, lat " + coordinate + ", lon " +
            coordinate + ", header TEXT, json TEXT)",
        "CREATE TABLE messages (ts_sec INT, lat " + coordinate + ", lon " + coordinate +
            ", msgtype TEXT, message TEXT)",
    };
}

// Owns one connection, closed in the destructor; copying is deleted so that no two objects close
// the same handle.
class KismetTestDatabase {
public:
    // An empty database in memory, or the file at path.
    explicit KismetTestDatabase(const std::string& path = ":memory:")
    {
        if (sqlite3_open(path.c_str(), &m_database) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
    }
    ~KismetTestDatabase() { sqlite3_close(m_database); }
    KismetTestDatabase(const KismetTestDatabase&) = delete;
    KismetTestDatabase& operator=(const KismetTestDatabase&) = delete;

    sqlite3* handle() const { return m_database; }

    void run(const std::string& sql)
    {
        char* message = nullptr;
        // sqlite3_exec runs every statement in sql. Its error text is allocated by SQLite and
        // released with sqlite3_free, and "?" stands in when none is given.
        if (sqlite3_exec(m_database, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string error = message ? message : "?";
            sqlite3_free(message);
            throw std::runtime_error(sql + ": " + error);
        }
    }

    // Runs sql once for each row, its ? bound to the row's values: texts
    // as text, numbers as numbers.
    struct Value {
        // text holds the bytes for both Text and Blob.
        enum Kind { Text, Integer, Real, Blob } kind;
        std::string text;
        std::int64_t integer = 0;
        double real = 0;
    };
    // These factories fill the aggregate in member order (kind, text, integer, real), which is why
    // the later ones pass empty leading members.
    static Value text(std::string value) { return {Value::Text, std::move(value)}; }
    static Value integer(std::int64_t value) { return {Value::Integer, {}, value}; }
    static Value real(double value) { return {Value::Real, {}, 0, value}; }
    static Value blob(std::string value) { return {Value::Blob, std::move(value)}; }

    // Values bind to ?1, ?2 and so on, left to right; SQLite leaves any placeholder without a
    // value NULL. SQLITE_TRANSIENT makes SQLite copy each value, so values need not outlive the
    // statement.
    void insert(const std::string& sql, const std::vector<Value>& values)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_database));
        int index = 0;
        for (const Value& value : values) {
            ++index;
            switch (value.kind) {
            case Value::Text:
                sqlite3_bind_text(statement, index, value.text.data(), int(value.text.size()), SQLITE_TRANSIENT);
                break;
            case Value::Blob:
                sqlite3_bind_blob(statement, index, value.text.data(), int(value.text.size()), SQLITE_TRANSIENT);
                break;
            case Value::Integer:
                sqlite3_bind_int64(statement, index, value.integer);
                break;
            case Value::Real:
                sqlite3_bind_double(statement, index, value.real);
                break;
            }
        }
        // One step per call: the statement must finish with SQLITE_DONE, so a query returning rows
        // is reported as an error.
        const int result = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (result != SQLITE_DONE)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_database));
    }

    // The whole database as a file holds it.
    std::string bytes() const
    {
        sqlite3_int64 size = 0;
        // With flags 0, sqlite3_serialize returns a copy of the "main" schema that the caller
        // frees with sqlite3_free.
        unsigned char* data = sqlite3_serialize(m_database, "main", &size, 0);
        std::string bytes(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
        sqlite3_free(data);
        return bytes;
    }

private:
    sqlite3* m_database = nullptr;
};

// A coordinate as the version stores it.
inline KismetTestDatabase::Value kismetTestCoordinate(int version, double degrees)
{
    // Scaled by 100,000 and rounded half away from zero, because the cast truncates toward zero.
    // For example, 1.234567 gives 123456.7 + 0.5 = 123457.2, stored as 123457, and -1.234567 gives
    // -123457.
    if (version <= 4)
        return KismetTestDatabase::integer(static_cast<std::int64_t>(degrees * 100'000 + (degrees < 0 ? -0.5 : 0.5)));
    return KismetTestDatabase::real(degrees);
}

// Fills database with log, as Kismet of log.version writes it.
inline void fillKismetTestLog(KismetTestDatabase& database, const KismetTestLog& log)
{
    using D = KismetTestDatabase;
    const int v = log.version;
    // Must run before any table is created, or the page size no longer changes.
    database.run("PRAGMA page_size = " + std::to_string(log.pageBytes));
    for (const std::string& create : kismetTestSchema(v))
        database.run(create);
    // All inserts share one transaction, ended by the COMMIT below.
    database.run("BEGIN");
    database.insert("INSERT INTO KISMET VALUES (?, ?, 'kismetlog')", {D::text(log.kismetVersion), D::integer(v)});
    // The devkey is a fixed prefix joined to devmac. The six bounding and average coordinates are
    // 0 and bytes_data is 1234. The device record is stored as text through version 5 and as a
    // blob after.
    for (const KismetTestDevice& device : log.devices)
        database.insert("INSERT INTO devices VALUES (?, ?, '4202770D00000000_" + device.devmac +
                "', ?, ?, ?, 0, 0, 0, 0, 0, 0, 1234, ?, ?)",
            {D::integer(device.firstTime), D::integer(device.lastTime), D::text(device.phyname), D::text(device.devmac),
                D::integer(device.strongestSignal), D::text(device.type),
                v <= 5 ? D::text(device.json) : D::blob(device.json)});
    // Zeros for alt, speed and heading, the columns version 5 adds.
    const std::string motion = v >= 5 ? "0, 0, 0, " : "";
    std::string extra;
    // The values for tags, datarate, hash and packetid, and packet_full_len, matching the columns
    // kismetTestSchema adds at versions 6, 7, 8 and 9.
    for (const auto& [since, columns] :
        {std::pair {6, ", ''"}, std::pair {7, ", 54.0"}, std::pair {8, ", 0, 0"}, std::pair {9, ", 120"}}) {
        if (v >= since)
            extra += columns;
    }
    // transmac fills both sourcemac and transmac, and destmac is broadcast. The packet blob is 120
    // bytes, matching packet_len 120 and, from version 9, packet_full_len 120.
    for (const KismetTestPacket& packet : log.packets)
        database.insert("INSERT INTO packets VALUES (?, 0, ?, ?, 'FF:FF:FF:FF:FF:FF', ?, 2437000, '', ?, ?, " + motion +
                "120, ?, '5FE308BD-0000-0000-0000-00C0CAA4BB7E', 127, ?, 0" + extra + ")",
            {D::integer(packet.tsSec), D::text(packet.phyname), D::text(packet.transmac), D::text(packet.transmac),
                kismetTestCoordinate(v, packet.latitude), kismetTestCoordinate(v, packet.longitude),
                D::integer(packet.signal), D::blob(std::string(120, '\x80'))});
    // Each report is stored as a Bluetooth data row. transmac serves as devmac and as the addr
    // inside the JSON, and the signal is written only from version 10, where the column exists.
    for (const KismetTestPacket& report : log.data)
        database.insert("INSERT INTO data VALUES (?, 0, 'Bluetooth', ?, ?, ?, " + motion +
                "'', 'linuxbthci', '{\"addr\": \"" + report.transmac + "\", \"type\": 2}'" +
                (v >= 10 ? ", " + std::to_string(report.signal) : std::string()) + ")",
            {D::integer(report.tsSec), D::text(report.transmac), kismetTestCoordinate(v, report.latitude),
                kismetTestCoordinate(v, report.longitude)});
    // Each track point becomes a GPS snapshot with an empty JSON object.
    for (const KismetTestPacket& point : log.track)
        database.insert("INSERT INTO snapshots VALUES (?, 0, ?, ?, 'GPS', '{}')",
            {D::integer(point.tsSec), kismetTestCoordinate(v, point.latitude),
                kismetTestCoordinate(v, point.longitude)});
    database.run("COMMIT");
}

inline std::string kismetTestLogBytes(const KismetTestLog& log)
{
    // An in-memory database, so the log exists only as the returned bytes.
    KismetTestDatabase database;
    fillKismetTestLog(database, log);
    return database.bytes();
}

} // namespace tarnivo
