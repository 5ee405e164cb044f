#include "conversion/readers/kismet/KismetSchema.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace tarnivo {

namespace {

// The columns of table, and whether its lat column is declared an integer.
bool readColumns(SqliteReader& database, const char* table, std::set<std::string>& columns, bool& integerLatitude,
    std::string& refusal)
{
    // A table that does not exist yields no rows and no error, so its set stays empty and the read
    // still succeeds.
    SqliteReader::Rows rows = database.rows("SELECT name, type FROM pragma_table_info(?)", {table});
    while (rows.next()) {
        std::string type(rows.text(1));
        // Declared types vary in case; once uppercased, both INTEGER and int contain INT, while
        // REAL does not.
        std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
        if (rows.text(0) == "lat")
            integerLatitude = type.find("INT") != std::string::npos;
        columns.emplace(rows.text(0));
    }
    if (!rows.error().empty()) {
        refusal = "cannot read the Kismet log's " + std::string(table) + " table: " + rows.error();
        return false;
    }
    return true;
}

bool hasAll(const std::set<std::string>& columns, std::initializer_list<const char*> needed)
{
    return std::all_of(needed.begin(), needed.end(), [&columns](const char* name) { return columns.count(name); });
}

} // namespace

bool KismetSchema::hasSnapshotTrack() const { return hasAll(snapshotColumns, {"ts_sec", "lat", "lon", "snaptype"}); }

bool readKismetSchema(SqliteReader& database, KismetSchema& schema, std::string& refusal, std::string& note)
{
    SqliteReader::Rows kismet = database.rows("SELECT db_version FROM KISMET");
    // A missing KISMET table fails at prepare, which leaves Rows without a statement, so this is
    // false just as it is for an empty table.
    if (!kismet.next()) {
        refusal = "an SQLite database without the KISMET table of a Kismet log";
        return false;
    }
    schema.version = kismet.integer(0);
    bool integerLatitude = false;
    bool unused = false;
    if (!readColumns(database, "devices", schema.deviceColumns, unused, refusal) ||
        !readColumns(database, "packets", schema.packetColumns, integerLatitude, refusal) ||
        !readColumns(database, "data", schema.dataColumns, unused, refusal) ||
        !readColumns(database, "snapshots", schema.snapshotColumns, unused, refusal))
        return false;
    if (!hasAll(schema.deviceColumns, {"phyname", "devmac", "type", "device"}) ||
        !hasAll(schema.packetColumns, {"phyname", "transmac", "lat", "lon"})) {
        refusal = "a Kismet log without the devices and packets columns of any known version";
        return false;
    }
    // Example: a version 4 log is read as integer whatever lat declares, while a version 8 log
    // whose lat is declared REAL is not.
    schema.integerCoordinates = integerLatitude || schema.version <= KismetSchema::kFirstVersion;
    // Kismet's own tables have rowids; a log rewritten by other tools may not.
    SqliteReader::Rows rowids =
        database.rows("SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = 'packets'");
    // wr is 1 for a WITHOUT ROWID table. No listed row, or a statement that failed to prepare,
    // also leaves this false.
    schema.packetsHaveRowid = rowids.next() && rowids.integer(0) == 0;
    if (schema.version < KismetSchema::kFirstVersion || schema.version > KismetSchema::kLastVersion)
        note = "a Kismet log of schema version " + std::to_string(schema.version) + ", which Tarnivo knows from " +
            std::to_string(KismetSchema::kFirstVersion) + " to " + std::to_string(KismetSchema::kLastVersion) +
            ": read as far as its columns allow";
    return true;
}

} // namespace tarnivo
