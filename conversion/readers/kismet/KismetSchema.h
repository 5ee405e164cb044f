#pragma once

#include "conversion/readers/kismet/SqliteReader.h"

#include <cstdint>
#include <set>
#include <string>

namespace tarnivo {

// What a .kismet log's own tables say of it: its schema version and the
// columns its devices and packets tables have, asked of the database
// rather than trusted from the version.
struct KismetSchema {
    static constexpr std::int64_t kFirstVersion = 4;
    static constexpr std::int64_t kLastVersion = 10;

    std::int64_t version = 0;
    std::set<std::string> deviceColumns;
    std::set<std::string> packetColumns;
    std::set<std::string> dataColumns; // empty for a log without a data table
    std::set<std::string> snapshotColumns; // likewise for the snapshots table
    // Up to version 4 coordinates are integers, degrees x 100,000.
    bool integerCoordinates = false;
    // Whether the packets table keeps rowids, which tell how far a read of
    // it has come.
    bool packetsHaveRowid = false;

    bool hasDeviceColumn(const std::string& name) const { return deviceColumns.count(name) != 0; }
    bool hasPacketColumn(const std::string& name) const { return packetColumns.count(name) != 0; }
    // The column when the table has it, else NULL: what a statement asks for.
    std::string deviceColumnOrNull(const std::string& name) const { return hasDeviceColumn(name) ? name : "NULL"; }
    std::string packetColumnOrNull(const std::string& name) const { return hasPacketColumn(name) ? name : "NULL"; }
    std::string dataColumnOrNull(const std::string& name) const { return dataColumns.count(name) ? name : "NULL"; }
    // Whether the snapshots table can give the GPS track.
    bool hasSnapshotTrack() const;
};

// Reads the schema of the log in database; on a log that lacks what every
// version has, refusal says why. note tells of a version Tarnivo does not
// know.
bool readKismetSchema(SqliteReader& database, KismetSchema& schema, std::string& refusal, std::string& note);

} // namespace tarnivo
